/*
 * Works out the card size for a grid, either as given or with a width derived from the screen.
 */
#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"

#include "TavloiOSSDK/Kit/Internal/WholeScreenWidth.h"

#include <cmath>

namespace tavlo {

CatalogRecipesListGridConfig::CatalogRecipesListGridConfig(std::int64_t numberOfColumns, Size spacing,
    Size recipeCardDimensions, bool recipeCardFillMaxWidth)
    : numberOfColumns(numberOfColumns)
    , spacing(spacing)
    , recipeCardDimensions(recipeCardDimensions) {
    // On a screen 400 wide, 3 columns get 133 each, and a spacing of 5.5 takes off 11, which
    // leaves 122. The test for columns also keeps the division away from zero.
    if (!recipeCardFillMaxWidth || numberOfColumns < 1) return;
    const double column = std::trunc(wholeScreenWidth() / double(numberOfColumns));
    const double width = column - std::trunc(2 * spacing.width);
    if (std::isfinite(width)) this->recipeCardDimensions.width = width;
}

} // namespace tavlo
