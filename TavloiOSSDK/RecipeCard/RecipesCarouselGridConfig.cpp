/*
 * Stores the carousel's layout values and, on request, derives the card width from the screen.
 */
#include "TavloiOSSDK/RecipeCard/RecipesCarouselGridConfig.h"

#include "TavloiOSSDK/Kit/Internal/WholeScreenWidth.h"
#include "tavlocore/Saturated.h"

#include <algorithm>

namespace tavlo {

RecipesCarouselGridConfig::RecipesCarouselGridConfig(std::int64_t numberOfRows, Size spacing,
    Size recipeCardDimensions, bool recipeCardFillMaxWidth, bool showsIndicators)
    : numberOfRows(numberOfRows)
    , spacing(spacing)
    , recipeCardDimensions(recipeCardDimensions)
    , showsIndicators(showsIndicators) {
    if (!recipeCardFillMaxWidth || numberOfRows < 1) return;
    // A screen 390 wide with a spacing of 16 gives 374; a spacing wider than the screen gives 0.
    this->recipeCardDimensions.width = std::max(0.0, wholeScreenWidth() - saturated(spacing.width));
}

} // namespace tavlo
