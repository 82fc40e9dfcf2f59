#pragma once

#include "TavloiOSSDK/Catalog/CatalogConfiguration.h"
#include "TavloiOSSDK/Catalog/CatalogRecipesListConfiguration.h"
#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"
#include "TavloiOSSDK/Kit/BaseViews.h"

namespace tavlo {

class CatalogVM;
class RecipePageVM;

/// The recipes of a category, a word search or the favourites, as the catalog's filter has it, under a collapsing
/// toolbar. A new value brings new models and a new filter instance.
class TAVLO_API CatalogResults {
public:
    struct Arguments {
        CatalogParametersProtocol params;
        Shared<const CatalogRecipesListParametersProtocol> recipesListParams;
        BaseViewsProtocol baseViews;
        /// Narrows the filter to a category.
        std::optional<std::string> categoryId{};
        /// Of that category. Without it the page is titled like a search.
        std::optional<std::string> title{};
        std::optional<std::string> categorySubtitle{};
        bool usesPreferences = false;
        bool showMealsInBasketButton = false;
        CatalogRecipesListGridConfig gridConfig;
        CatalogViewConfig viewConfig{};
        /// Only handed to the toolbar template: the filter decides whether the favourites are listed.
        bool isFavorite = false;
    };

    explicit CatalogResults(Arguments arguments);

    const CatalogRecipesListGridConfig& gridConfig() const { return arguments_.gridConfig; }

    View body(Context& context) const;

private:
    TavlocoreCatalogContent resultsCatalogContent() const;
    std::string resultsTitle() const;
    View loadedContent(const Binding<double>& currentHeaderHeight) const;

    Arguments arguments_;
    Shared<TavlocoreFilterInstance> filterInstance_;
    std::shared_ptr<CatalogVM> catalogViewModel_;
    std::shared_ptr<RecipePageVM> recipePageViewModel_;
};

} // namespace tavlo
