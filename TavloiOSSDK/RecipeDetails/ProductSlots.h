#pragma once

// The slots of a product row of the recipe details.

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "tavlocore/UiState.h"

namespace tavlo {

/// The product that covers one ingredient.
struct RecipeProductData {
    double unitPrice = 0;
    std::string formattedProductPrice{};
    std::string name{};
    /// The pack, as people say it.
    std::string capacity{};
    /// Empty when there is none.
    std::string pictureURL{};
    std::optional<std::string> brand{};
    /// In packs.
    std::int64_t productQuantity = 0;
    /// The unit by which its price is compared.
    std::string productUnit{};
    std::string ingredientName{};
    /// For `guestsCount`.
    float ingredientQuantity = 0;
    std::optional<std::string> ingredientUnit{};
    /// Every recipe in the basket that uses the product, this one included.
    std::int64_t numberOfOtherRecipesSharingThisIngredient = 0;
    Binding<std::int64_t> guestsCount;
    std::int64_t defaultRecipeGuest = 0;
    bool isSponsored = false;
    std::string ean{};
};

/// A product that is proposed, and not yet in the basket.
struct RecipeDetailsUnaddedProductParameters {
    RecipeProductData data;
    TavlocoreComponentUiState productStatus = TavlocoreComponentUiState::idle;
    Action onAddProduct{};
    Action onIgnoreProduct{};
    Action onChooseProduct{};
};
template <class T>
concept RecipeDetailsUnaddedProductProtocol = Template<T, RecipeDetailsUnaddedProductParameters>;
using TypeSafeRecipeDetailsUnaddedProduct = Slot<RecipeDetailsUnaddedProductParameters>;

struct RecipeDetailsAddedProductParameters {
    RecipeProductData data;
    bool updatingQuantity = false;
    /// The template's to use. The row keeps it, whatever becomes of the product.
    Binding<bool> productQuantityPressed;
    Action onDeleteProduct{};
    Action onChangeProduct{};
    std::function<void(std::int64_t)> updateProductQuantity{};
};
template <class T>
concept RecipeDetailsAddedProductProtocol = Template<T, RecipeDetailsAddedProductParameters>;
using TypeSafeRecipeDetailsAddedProduct = Slot<RecipeDetailsAddedProductParameters>;

/// An ingredient whose product the shopper ignored or took out of the basket.
struct RecipeDetailsIgnoredProductParameters {
    std::string ingredientName{};
    /// For `defaultRecipeGuest`, not for `guestsCount`.
    std::optional<std::string> ingredientQuantity{};
    std::optional<std::string> ingredientUnit{};
    std::int64_t guestsCount = 0;
    std::int64_t defaultRecipeGuest = 0;
    Action onChooseProduct{};
};
template <class T>
concept RecipeDetailsIgnoredProductProtocol = Template<T, RecipeDetailsIgnoredProductParameters>;
using TypeSafeRecipeDetailsIgnoredProduct = Slot<RecipeDetailsIgnoredProductParameters>;

struct RecipeDetailsProductSlots {
    TypeSafeRecipeDetailsIgnoredProduct ignoredProduct;
    TypeSafeRecipeDetailsUnaddedProduct unaddedProduct;
    TypeSafeRecipeDetailsAddedProduct addedProduct;
    TypeSafeLoading loadingProduct;
};

/// The templates of a product row. It has no actions, since all that a row does goes to the core.
struct RecipeDetailsProductProtocol : RecipeDetailsProductSlots {};

} // namespace tavlo
