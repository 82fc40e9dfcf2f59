#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCardSlot.h"
#include "TavloiOSSDK/RecipeCard/RecipesCarouselGridConfig.h"

#include <variant>

namespace tavlo {

class RecipeCarouselVM;

struct RecipeCarouselActions {
    Callback<void(const std::string& recipeId)> onShowRecipeDetails{};
    Callback<void(const std::string& recipeId)> onRecipeCallToActionTapped{};
};

struct RecipeCarouselSlots {
    TypeSafeCatalogRecipeCard recipeCard;
    TypeSafeRecipeCardLoading recipeCardLoading;
};

struct RecipeCarouselParametersProtocol : RecipeCarouselSlots {
    RecipeCarouselActions actions{};
};

/// Suggested recipes, as cards that scroll sideways. Each new value starts afresh.
class TAVLO_API RecipeCarousel {
public:
    /// A product's id, or criteria.
    using Subject = std::variant<std::string, TavlocoreSuggestionsCriteria>;

    RecipeCarousel(Shared<const RecipeCarouselParametersProtocol> params, BaseViewsProtocol baseViews,
        RecipesCarouselGridConfig gridConfig, std::int64_t numberOfResults, Subject subject);
    /// Leaving the grid configuration out is a mistake, told in the host's words rather than as no matching
    /// constructor.
    template <class Missing = RecipesCarouselGridConfig>
    RecipeCarousel(Shared<const RecipeCarouselParametersProtocol> params, BaseViewsProtocol baseViews,
        std::int64_t numberOfResults, Subject subject)
        : RecipeCarousel(std::move(params), std::move(baseViews), Missing(), numberOfResults, std::move(subject)) {}

    const RecipesCarouselGridConfig& gridConfig() const { return gridConfig_; }

    View body(Context& context) const;

private:
    Action askAndStart() const;
    View grid() const;

    Shared<const RecipeCarouselParametersProtocol> params_;
    BaseViewsProtocol baseViews_;
    RecipesCarouselGridConfig gridConfig_;
    Subject subject_;
    std::int64_t numberOfResults_;
    std::shared_ptr<RecipeCarouselVM> recipeCarouselVM_;
};

} // namespace tavlo
