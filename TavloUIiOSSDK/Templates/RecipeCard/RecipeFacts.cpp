/*
 * Small views state single facts about a recipe from their own fields. Difficulty and preparation
 * time share one column, an icon over a single line of text, while the guest count is a row with
 * its own white background.
 */
#include "TavloUIiOSSDK/Templates/RecipeCard/RecipeFacts.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View fact(TavloIcons icon, std::string text) {
    return VStack(
        tintedIcon(icon, TavloColor::primary),
        Text(std::move(text))
            | lirpFontStyle(fonts().bodyMediumBoldStyle)
            | lineLimit(1)
            | multilineTextAlignment(leading));
}

TavlocoreLocalisationKey difficultyKey(std::int64_t difficulty) {
    switch (difficulty) {
    case 1: return Localization::recipe().lowDifficulty();
    case 2: return Localization::recipe().mediumDifficulty();
    // Zero and negative numbers land here as well, so every input gets a key.
    default: return Localization::recipe().highDifficulty();
    }
}

} // namespace

View TavloSmallGuestView::body() const {
    const auto row = HStack({.spacing = 2},
        Text(std::to_string(guests)) | foregroundColor(TavloColor::darkestGray) | lirpFontStyle(fonts().bodyBoldStyle),
        tintedIcon(TavloIcons::user, TavloColor::darkestGray, 16));
    // Padding comes before the background so that the white covers the inset too, and the clip
    // comes last to round what was painted. A radius of 50 gives half-circle ends up to a height
    // of 100.
    return row
        | padding(Edge::horizontal, dimension().mPadding)
        | padding(Edge::vertical, dimension().sPadding)
        | background(TavloColor::white)
        | clipRounded(50);
}

View TavloRecipeDifficulty::body() const {
    return fact(TavloIcons::chefHat, difficultyKey(difficulty).localised());
}

View TavloRecipePreparationTime::body() const {
    return fact(TavloIcons::time, spellOutTimeUnit(duration));
}

} // namespace tavlo::ui
