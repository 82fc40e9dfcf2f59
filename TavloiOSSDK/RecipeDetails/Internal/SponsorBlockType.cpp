/*
 * Turns the kind id in a sponsor block's relationship into an enumerator by searching a fixed
 * table.
 */
#include "TavloiOSSDK/RecipeDetails/Internal/SponsorBlockType.h"

#include <string_view>
#include <utility>

namespace tavlo {
namespace {

using enum SponsorBlockType;

// `unknown` has no row because it is the fallback. A new enumerator needs a row here, or its
// blocks read as `unknown`.
constexpr std::pair<std::string_view, SponsorBlockType> kinds[] = {
    {"title", title},
    {"small_title", smallTitle},
    {"text", text},
    {"small_text", smallText},
    {"picture", picture},
    {"small_picture", smallPicture},
    {"video", video},
    {"image_and_text", imageAndText},
    {"image_with_text", imageWithText},
    {"text_and_image", textAndImage},
};

} // namespace

SponsorBlockType blockType(const TavlocoreSponsorBlock& block) {
    const auto relation = block.relationships ? block.relationships->sponsorBlockType : std::nullopt;
    if (!relation || !relation->data) return unknown;
    for (const auto& [rawValue, kind] : kinds) {
        // The whole id must match, case included: "small_title" gives `smallTitle`, "Small_title"
        // gives `unknown`.
        if (rawValue == relation->data->id) return kind;
    }
    return unknown;
}

} // namespace tavlo
