#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"
#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCardSlot.h"

namespace tavlo {

class FavoritesVM;

struct FavoritesActions {
    Callback<void(const std::string& recipeId)> onShowRecipeDetails{};
    /// Handed to the empty template.
    Callback<void()> onNoResultsRedirect{};
    Callback<void(const std::string& recipeId)> onRecipeCallToActionTapped{};
};

struct FavoritesSlots {
    TypeSafeBaseTitle title;
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
};

struct FavoritesParametersProtocol : FavoritesSlots {
    FavoritesActions actions{};
};

/// The recipes that the shopper has liked, in a grid. A new value brings a new model.
class TAVLO_API Favorites {
public:
    struct Arguments {
        Shared<const FavoritesParametersProtocol> params;
        BaseViewsProtocol baseViews;
        CatalogRecipesListGridConfig gridConfig;
    };

    explicit Favorites(Arguments arguments);

    const CatalogRecipesListGridConfig& gridConfig() const { return arguments_.gridConfig; }

    View body(Context& context) const;

private:
    Arguments arguments_;
    std::shared_ptr<FavoritesVM> favoritesViewModel_;
};

} // namespace tavlo
