#pragma once

#include "TavloiOSSDK/Kit/Prelude.h"
#include "TavloiOSSDK/Kit/Shared.h"

#include <cstdint>

namespace tavlo {

/// How a page lays out its recipe cards.
struct TAVLO_API CatalogRecipesListGridConfig {
    /// Below 1 a grid shows no card.
    std::int64_t numberOfColumns{};
    /// The insets of every card: `width` on its left and on its right, `height` above and below it.
    Size spacing{};
    Size recipeCardDimensions{};

    /// With `recipeCardFillMaxWidth` the columns share the width that the screen has now, in whole points. The given
    /// width stands where there is no column, or the spacing is not a finite number.
    CatalogRecipesListGridConfig(std::int64_t numberOfColumns, Size spacing, Size recipeCardDimensions,
        bool recipeCardFillMaxWidth);

    /// Leaving the configuration out of a page is a mistake, told in the host's words rather than as a failed
    /// conversion.
    template <class Missing = CatalogRecipesListGridConfig>
    CatalogRecipesListGridConfig() {
        a_page_argument_is_left_out_give_it_a_value_of<Missing>{};
    }
};

} // namespace tavlo
