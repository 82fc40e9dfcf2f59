#pragma once

#include "TavloiOSSDK/Kit/Dimension.h"
#include "TavloiOSSDK/RecipeDetails/ProductSlots.h"

namespace tavlo::ui {

/// Of the added, unadded and loading cards.
inline constexpr double tavloProductHeight = 230;

/// A product in the basket, with a counter of its packs.
struct TAVLO_API TavloRecipeDetailsAddedProductView {
    /// The scale of its card's corners, insets and bars, as it was when the template was made.
    DimensionMeasures dim = dimension();

    View content(const RecipeDetailsAddedProductParameters& params) const;
};

/// A proposed product, with buttons to ignore it and to add it.
struct TAVLO_API TavloRecipeDetailsUnaddedProductView {
    /// The scale of its card's corners, insets and bars, as it was when the template was made.
    DimensionMeasures dim = dimension();

    View content(const RecipeDetailsUnaddedProductParameters& params) const;
};

/// An ingredient without a product, and a button to choose one. Its pieces serve other templates too.
struct TAVLO_API TavloRecipeDetailsIgnoredProductView {
    View content(const RecipeDetailsIgnoredProductParameters& params) const;

    /// The amount shows only when both its quantity and its unit are known.
    static View ingredientNameAndAmount(const std::string& ingredientName,
        const std::optional<std::string>& ingredientUnit, const std::optional<std::string>& ingredientQuantity,
        std::int64_t guestCount, std::int64_t defaultRecipeGuest);
    static View willNotBeAddedText();
    static View ignoreOrAddProduct(Action onChooseProduct);
};

/// An empty card with two still bars.
struct TAVLO_API TavloRecipeDetailsLoadingProductView {
    /// The scale of its card's corners, insets and bars, as it was when the template was made.
    DimensionMeasures dim = dimension();

    View content(const BaseLoadingParameters& params) const;
};

} // namespace tavlo::ui
