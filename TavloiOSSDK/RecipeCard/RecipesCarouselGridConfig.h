#pragma once

#include "Platform/Graphics/Geometry.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "TavloiOSSDK/Kit/Shared.h"
#include "tavlocore/Export.h"

#include <cstdint>

namespace tavlo {

/// How the carousel lays out its recipe cards.
struct TAVLO_API RecipesCarouselGridConfig {
    /// Below 1 a grid shows no card.
    std::int64_t numberOfRows{};
    /// The insets of every card: `width` on its left and on its right, `height` above and below it.
    Size spacing{};
    /// Its height is also the height of each row.
    Size recipeCardDimensions{};
    bool showsIndicators = false;

    /// With `recipeCardFillMaxWidth`, a card is as wide as the screen is now, less one `spacing.width`, in whole
    /// points, and never less than nothing. A grid with fewer than one row keeps the given width.
    RecipesCarouselGridConfig(std::int64_t numberOfRows, Size spacing, Size recipeCardDimensions,
        bool recipeCardFillMaxWidth, bool showsIndicators);

    /// Leaving the configuration out of the carousel is a mistake, told in the host's words rather than as a failed
    /// conversion.
    template <class Missing = RecipesCarouselGridConfig>
    RecipesCarouselGridConfig() {
        a_page_argument_is_left_out_give_it_a_value_of<Missing>{};
    }
};

} // namespace tavlo
