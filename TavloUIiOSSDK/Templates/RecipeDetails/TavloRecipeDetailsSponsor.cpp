/*
 * Lays out the sponsor banner, with a text and a button on the leading side and the logo after a
 * gap. The button passes its tap straight to the host's action.
 */
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsSponsor.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/RecipeDetails/SponsorDetails.h"

namespace tavlo::ui {
namespace {

// The image keeps its proportions inside the frame: a logo of 300 by 100 is drawn at 75 by 25. The
// frame is set on the loader, so the space is held before the picture arrives.
View logo(const Url& url) {
    return AsyncImage(url, [](const Image& image) { return image.resizable() | scaledToFit(); })
        | frame({.width = 75, .height = 48});
}

} // namespace

View TavloRecipeDetailsSponsor::content(const RecipeDetailsSponsorParameters& params) const {
    const auto& texts = Localization::sponsorBanner();
    const auto column = VStack({.alignment = leading, .spacing = 8},
        Text(texts.sponsorBannerSpeach().localised()) | lirpFontStyle(fonts().bodyStyle),
        Button(params.onSponsorTapped, Text(texts.sponsorBannerMoreInfo().localised())));
    // Without a logo URL the text column and the gap stay, and no logo is drawn.
    return HStack({.spacing = 0}, column, Spacer(16), ifPresent(logoURL(params.sponsor), logo))
        | padding(Edge::horizontal, dimension().mPadding)
        | padding(Edge::vertical, dimension().lPadding);
}

} // namespace tavlo::ui
