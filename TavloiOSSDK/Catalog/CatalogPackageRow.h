#pragma once

#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"
#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCardSlot.h"
#include "TavloiOSSDK/ViewModels/CatalogPackage.h"

namespace tavlo {

struct CatalogPackageCTAParameters {
    std::string title{};
    std::optional<std::string> subtitle{};
    Action onSeeAllRecipes{};
};
template <class T>
concept CatalogPackageCTAProtocol = Template<T, CatalogPackageCTAParameters>;
using TypeSafeCatalogPackageCTA = Slot<CatalogPackageCTAParameters>;

struct CatalogPackageRowActions {
    /// Never called: seeing all of a package goes to `onOpenRecipePackage`.
    Callback<void(const std::string&, const std::string&)> onSeeAllRecipes{};
    Callback<void(const std::string& id, const std::string& title, const std::optional<std::string>& subtitle)>
        onOpenRecipePackage{};
    Callback<void(const std::string& recipeId)> onShowRecipeDetails{};
    Callback<void(const std::string& recipeId)> onRecipeCallToActionTapped{};
};

struct CatalogPackageRowSlots {
    /// The row's header.
    TypeSafeCatalogPackageCTA callToAction;
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
};

struct CatalogPackageRowParametersProtocol : CatalogPackageRowSlots {
    CatalogPackageRowActions actions{};
};

/// A package's header, above a line of its recipes that scrolls sideways.
struct TAVLO_API CatalogPackageRow {
    Shared<const CatalogPackageRowParametersProtocol> params;
    /// Only its card size counts.
    CatalogRecipesListGridConfig gridConfig;
    CatalogPackage package;
    /// Called before the host is asked to open the package.
    Action setCurrentPackage{};

    View body() const;
};

} // namespace tavlo
