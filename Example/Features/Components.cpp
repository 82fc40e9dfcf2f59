#include "Example/Features/Components.h"

#include "Example/App/BaseViews.h"
#include "Example/App/Caption.h"
#include "Example/Features/CostOfRecipe.h"
#include "Example/Features/Details.h"
#include "Example/Features/Planner.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Screen.h"
#include "TavloUIiOSSDK/Kit/ProductCapsules.h"
#include "TavloUIiOSSDK/Kit/TavloProductBase.h"
#include "TavloUIiOSSDK/Parameters/Catalog/MealPlannerCTAParameters.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/BasketTagParameters.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/StoreLocatorButtonParameters.h"
#include "TavloUIiOSSDK/Parameters/RecipeCard/RecipeCarouselParameters.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloMealPlannerCallToAction.h"
#include "TavloUIiOSSDK/Templates/MyBasket/BasketTagTemplates.h"
#include "TavloUIiOSSDK/Templates/MyBasket/TavloStoreLocatorButton.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloRecipeCard.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCard.h"

namespace example {
namespace {

constexpr double margin = 12;

/// From the retailer's own data. The kit only needs the ids.
struct Product {
    std::string id;
    std::string brand;
    std::string name;
    std::string pack;
    double price;
    std::string featuredRecipeId;
};

const Product tomatoes{"vine-tomatoes", "Tavlo Market", "Vine tomatoes", "500 g", 1.49, "tomato-soup"};

/// It leaves room for the prices beside the featured recipe.
Size cardSize() {
    return {std::clamp(Screen::main().size.width - 160, 160.0, 220.0), 260};
}

View heading(std::string title) {
    return DefaultTitleView().content({.title = std::move(title)}) | padding(Edge::horizontal, margin);
}

View productSheet(const Product& product) {
    const auto picture = Url::fromFile(Bundle::main().folder() / "pictures/products" / (product.id + ".svg"));
    const auto sheet = HStack({.spacing = margin},
        TavloProductBase::productImage(picture.string(), 120, 120),
        VStack({.alignment = leading, .spacing = 6},
            caption(product.brand),
            Text(product.name) | lirpFontStyle(fonts().titleStyle) | foregroundColor(TavloColor::standardDarkText),
            IngredientUnitBubble{product.pack},
            TavloProductBase::productPrice(currencyFormatted(product.price))));
    return sheet | padding(Edge::horizontal, margin);
}

/// The recipes in the basket that use the product.
View basketTag(const Navigator& navigator, const Product& product) {
    const auto params = share<BasketTagParameters>(
        BasketTagActions{.onShowRecipeDetails = navigator.opens(recipeDetailsPage)},
        BasketTagViewOptions{.title = TavloBasketTagItem()});
    return BasketTag(params, componentViews(), product.id, Axes::horizontal) | padding(Edge::horizontal, margin);
}

Page storesPage(const Navigator& /*navigator*/) {
    return {"Stores", caption("The sample shop has only one store.")};
}

View storeLocator(const Navigator& navigator) {
    return StoreLocatorButton(share<StoreLocatorButtonParameters>(
        StoreLocatorButtonViewOptions{.callToAction = TavloStoreLocatorButton()},
        StoreLocatorButtonActions{.changeStore = navigator.opens(storesPage)}));
}

View suggestions(const Navigator& navigator, const Product& product) {
    const auto showDetails = navigator.opens(recipeDetailsPage);
    const auto params = share<RecipeCarouselParameters>(
        RecipeCarouselActions{.onShowRecipeDetails = showDetails, .onRecipeCallToActionTapped = showDetails},
        RecipeCarouselViewOptions{.recipeCard = TavloRecipeCard(), .recipeCardLoading = TavloRecipeCardLoading()});
    const RecipesCarouselGridConfig grid(1, {margin, 0}, cardSize(), false, false);
    return RecipeCarousel(params, pageViews(), grid, 8, product.id) | frame({.height = cardSize().height});
}

View featuredRecipe(const Navigator& navigator, const std::string& recipeId) {
    const CatalogRecipeCard card{
        .recipeId = recipeId,
        .recipeCardDimensions = cardSize(),
        .cardTemplate = TavloRecipeCard(),
        .loadingTemplate = TavloRecipeCardLoading(),
        .onShowRecipeDetails = navigator.opens(recipeDetailsPage),
        .onCallToAction = navigator.opens(recipeDetailsPage),
    };
    return HStack({.spacing = margin}, card, CostOfRecipe{recipeId}) | padding(Edge::horizontal, margin);
}

View plannerBanner(const Navigator& navigator) {
    const auto params = share<MealPlannerCTAParameters>(
        MealPlannerCTAActions{.onNavigateToMealPlannerForm = navigator.opens(plannerPage)},
        MealPlannerCTAViewOptions{.callToAction = TavloMealPlannerCallToAction()});
    return MealPlannerCTA{params} | padding(Edge::horizontal, margin);
}

} // namespace

Page storePage(const Navigator& navigator) {
    const auto sections = VStack({.alignment = leading, .spacing = 16},
        VStack({.alignment = leading, .spacing = 0}, productSheet(tomatoes), basketTag(navigator, tomatoes)),
        Divider(),
        heading("Cook with it"),
        suggestions(navigator, tomatoes),
        heading("Tonight's pick"),
        featuredRecipe(navigator, tomatoes.featuredRecipeId),
        plannerBanner(navigator));
    const auto shelf = ScrollView(sections | padding(Edge::vertical, margin));
    const auto content = VStack({.spacing = 0}, storeLocator(navigator), shelf);
    return {.title = "Store", .content = content, .dependsOnWidth = true};
}

StartScreens componentsScreens() {
    return {{"components", [](Navigation& navigation) { navigation.select(Tab::store); }}};
}

} // namespace example
