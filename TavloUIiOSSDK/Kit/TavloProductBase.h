#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

#include <optional>
#include <string>

namespace tavlo::ui {

/// The pieces that every product row is made of.
struct TAVLO_API TavloProductBase {
    TavloProductBase() = delete;

    /// The band at the top of a row. Without a unit it shows no amount.
    static View ingredientNameAndAmount(const std::string& ingredientName,
        const std::optional<std::string>& ingredientUnit, float ingredientQuantity, bool isInBasket);

    /// The children of that band, for the caller's own row.
    static View ingredientNameAndAmountContent(const std::string& ingredientName,
        const std::optional<std::string>& ingredientUnit, float ingredientQuantity);

    /// A pan stands in when the address is empty or malformed.
    static View productImage(const std::string& pictureURL, double width, double height);

    static View productTitleDescriptionWeightReplace(const std::optional<std::string>& brand, const std::string& name,
        const std::string& capacity, bool isSponsored, Action onChooseProduct);

    static View productPrice(const std::string& formattedProductPrice);

    /// Nothing for fewer than two.
    static View showNumberOfSharedRecipes(std::int64_t numberOfOtherRecipesSharingThisIngredient);

    /// Two buttons for the caller's own row. While locked, the second shows progress and adds nothing.
    static View ignoreOrAddProduct(bool lockButton, Action onIgnoreProduct, Action onAddProduct);

    /// A quantity between a minus and a plus button. It sets no bounds, and only asks for another quantity.
    struct TAVLO_API ProductCounter {
        std::int64_t productQuantity = 0;
        /// Disables the buttons, and shows progress in place of the quantity.
        bool isLocked = false;
        std::function<void(std::int64_t)> updateQuantity{};

        View body() const;
    };
};

} // namespace tavlo::ui
