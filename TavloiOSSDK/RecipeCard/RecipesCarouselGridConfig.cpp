#include "TavloiOSSDK/RecipeCard/RecipesCarouselGridConfig.h"

#include "Platform/Foundation/Screen.h"
#include "tavlocore/Saturated.h"

#include <algorithm>
#include <cmath>

namespace tavlo {

RecipesCarouselGridConfig::RecipesCarouselGridConfig(std::int64_t numberOfRows, Size spacing,
    Size recipeCardDimensions, bool recipeCardFillMaxWidth, bool showsIndicators)
    : numberOfRows_(numberOfRows)
    , spacing_(spacing)
    , recipeCardDimensions_(recipeCardDimensions)
    , showsIndicators_(showsIndicators) {
    if (!recipeCardFillMaxWidth || numberOfRows < 1) return;
    recipeCardDimensions_.width = std::max(0.0, std::trunc(Screen::main().size.width) - saturated(spacing.width));
}

} // namespace tavlo
