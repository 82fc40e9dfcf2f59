/*
 * Draws a sponsor's page from its blocks. `body` takes the blocks and their load state from one
 * view model, `blockList` drops null blocks and stacks the rest in a scrolling column, and
 * `sectionFor` picks a section for each by its kind. The caller's empty template is handed down
 * the same path to stand in for unknown kinds.
 */
#include "TavloiOSSDK/RecipeDetails/SponsorDetails.h"

#include "Platform/Foundation/MainQueue.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/WithoutNulls.h"
#include "TavloiOSSDK/RecipeDetails/Internal/SponsorBlockType.h"
#include "TavloiOSSDK/RecipeDetails/Internal/SponsorSections.h"
#include "TavloiOSSDK/ViewModels/Internal/SponsorDetailsVM.h"

namespace tavlo {
namespace {

/// Nothing when the block lacks what its kind needs.
View sectionFor(const TavlocoreSponsorBlock& block, const TypeSafeEmpty& empty) {
    using enum SponsorBlockType;
    using enum SponsorTextImageArrangement;
    // A block without attributes reads as one with default attributes. The copy is local, so the
    // references below hold for the whole call.
    const auto attributes = block.attributes.value_or(TavlocoreSponsorBlockAttributes());
    const auto& content = attributes.content;
    const auto& pictureUrl = attributes.pictureUrl;
    // Dereferences both optionals, so the section is built in a lambda that sits behind the check
    // on both.
    const auto textWithImage = [&](SponsorTextImageArrangement arrangement) {
        return when(content && pictureUrl, [&] { return SponsorTextImageSection{*content, *pictureUrl, arrangement}; });
    };

    switch (blockType(block)) {
    case title:
    case smallTitle: return ifPresent(content, [](const auto& words) { return SponsorTitleSection{words}; });
    case text:
    case smallText: return ifPresent(content, [](const auto& words) { return SponsorTextSection{words}; });
    case picture:
    case smallPicture:
        // The stack holds the block's height even when the section draws nothing.
        return ifPresent(pictureUrl, [](const auto& url) {
            return VStack(SponsorImageSection{url}) | frame({.height = 256});
        });
    case video: return ifPresent(attributes.videoUrl, [](const auto& url) { return SponsorVideoSection{url}; });
    case imageAndText: return textWithImage(textRightImageLeft);
    case imageWithText: return textWithImage(textOverlappingImage);
    case textAndImage: return textWithImage(textLeftImageRight);
    case unknown: break;
    }
    // Reached through `unknown`. A known kind that lacks its data has returned above, without the
    // empty template.
    return empty.content({});
}

View blockList(List<TavlocoreSponsorBlock> blocks, const TypeSafeEmpty& empty) {
    // Dereferencing `block` relies on `withoutNulls` having run first. `empty` is captured by
    // value because the closure may outlive this call.
    const ForEach sections(withoutNulls(std::move(blocks)), &TavlocoreSponsorBlock::id, [empty](const auto& block) {
        return sectionFor(*block, empty);
    });
    return ScrollView(VStack({.alignment = leading, .spacing = 0}, sections) | padding(dimension().mlPadding));
}

} // namespace

// A null sponsor gives the same result as one without attributes.
std::string name(const Ref<TavlocoreSponsor>& sponsor) {
    return sponsor && sponsor->attributes ? sponsor->attributes->name : "";
}

std::optional<Url> logoURL(const Ref<TavlocoreSponsor>& sponsor) {
    return sponsor && sponsor->attributes ? Url::parse(sponsor->attributes->logoUrl) : std::nullopt;
}

View SponsorDetails::body(Context& context) const {
    const auto sponsorViewModel = context.stateObject<SponsorDetailsVM>();
    // Copies the sponsor instead of capturing `this`, as the call runs later from the main queue,
    // when this view value may be gone.
    const auto fetchBlocks = [sponsorViewModel, sponsor = sponsor] {
        sponsorViewModel->fetchSponsorBlockByIdsSponsor(sponsor);
    };

    const auto state = fieldOf(sponsorViewModel->state.get(), &TavlocoreSponsorDetailsContractState::sponsorBlocks);
    // Built on each pass, whatever the load state is; `stateContent` gets both.
    const auto blocks = blockList(sponsorViewModel->sponsorBlocks.get(), baseViews.empty);
    return overBackground(baseViews.background, stateContent(baseViews, state, blocks))
        | onAppear([fetchBlocks] { MainQueue::shared().async(fetchBlocks); })
        | runsWhileShown(sponsorViewModel);
}

} // namespace tavlo
