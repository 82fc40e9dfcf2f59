#pragma once

#include "Platform/Graphics/Geometry.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

#include <cstdint>

namespace tavlo {

class TAVLO_API RecipesCarouselGridConfig {
public:
    /// `spacing` insets every card: its width on the left and the right, its height above and below.
    /// With `recipeCardFillMaxWidth`, a card is as wide as the screen is now, less one `spacing.width`.
    /// A grid with fewer than one row shows no card, and keeps the given width.
    RecipesCarouselGridConfig(std::int64_t numberOfRows, Size spacing, Size recipeCardDimensions,
        bool recipeCardFillMaxWidth, bool showsIndicators);

private:
    friend class RecipeCarousel;

    std::int64_t numberOfRows_;
    Size spacing_;
    Size recipeCardDimensions_;
    bool showsIndicators_;
};

} // namespace tavlo
