/*
 * Builds the shop's own pages, the store tab and a product page, out of single components: basket
 * tags, recipe carousels, cards, prices, search and banners. Small functions each make one section
 * with its parameters and side padding, and the pages stack them. On the store tab, Shelf waits
 * for FeaturedProduct to bring a product and a recipe and hands their ids to the sections, while
 * Ideas keeps the search words as state and feeds them to a card and a carousel. Card size and
 * layout follow the screen's width, so both pages are marked as depending on it.
 */
#include "Example/Features/Components.h"

#include "Example/App/BaseViews.h"
#include "Example/App/Caption.h"
#include "Example/App/SampleBasket.h"
#include "Example/Features/Catalog.h"
#include "Example/Features/CostOfRecipe.h"
#include "Example/Features/Details.h"
#include "Example/Features/FeaturedProduct.h"
#include "Example/Features/Planner.h"
#include "Example/Features/RecipeAtAGlance.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Screen.h"
#include "TavloUIiOSSDK/Kit/GeneralTemplates.h"
#include "TavloUIiOSSDK/Kit/ProductCapsules.h"
#include "TavloUIiOSSDK/Kit/TavloGeneralSearch.h"
#include "TavloUIiOSSDK/Kit/TavloNoSearchResults.h"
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

// Serves both as the side padding of the sections and as the gap within them, so that their edges
// line up.
constexpr double margin = 12;

/// It leaves room for the prices beside the featured recipe.
Size cardSize() {
    // The width is the screen's less 160, held between 160 and 220: a screen of 390 gives 230, cut
    // to 220, one of 350 gives 190, and one of 300 gives 140, raised to 160.
    return {std::clamp(Screen::main().size.width - 160, 160.0, 220.0), 260};
}

View heading(std::string title) {
    return DefaultTitleView().content({.title = std::move(title)}) | padding(Edge::horizontal, margin);
}

View productSheet(const TavlocoreItem& product) {
    // A product without attributes is drawn from an empty set of them. The reference keeps the
    // temporary that value_or returns alive to the end of the function. Further down, a missing
    // image becomes an empty address and a missing price counts as 0.
    const auto& attributes = product.attributes.value_or(TavlocoreItemAttributes{});
    const auto sheet = HStack({.spacing = margin},
        TavloProductBase::productImage(attributes.image.value_or(""), 120, 120),
        VStack({.alignment = leading, .spacing = 6},
            when(attributes.brand.has_value(), [&] { return caption(*attributes.brand); }),
            Text(attributes.name) | lirpFontStyle(fonts().titleStyle) | foregroundColor(TavloColor::standardDarkText),
            IngredientUnitBubble{product.capacityCombined},
            TavloProductBase::productPrice(currencyFormatted(attributes.unitPrice.value_or(0)))));
    return sheet | padding(Edge::horizontal, margin);
}

/// The recipes in the basket that use the product.
View basketTag(const Navigator& navigator, const std::string& productId, Axes axis) {
    const auto params = share<BasketTagParameters>(
        BasketTagActions{.onShowRecipeDetails = navigator.opens(recipeDetailsPage)},
        BasketTagViewOptions{.title = TavloBasketTagItem()});
    // The frame takes the full width and aligns to the leading edge, so a narrow tag does not end
    // up in the middle.
    return BasketTag(params, componentViews(), productId, axis)
        | frame({.maxWidth = infinity, .alignment = leading})
        | padding(Edge::horizontal, margin);
}

// The navigator is not needed, but stays in the signature because opens expects a page builder
// that takes one.
Page storesPage(const Navigator& /*navigator*/) {
    return {"Stores", caption("The sample shop has only one store.")};
}

View storeLocator(const Navigator& navigator) {
    return StoreLocatorButton(share<StoreLocatorButtonParameters>(
        StoreLocatorButtonViewOptions{.callToAction = TavloStoreLocatorButton()},
        StoreLocatorButtonActions{.changeStore = navigator.opens(storesPage)}));
}

// The subject is a product's id for recipes that use it, or search criteria, as Ideas passes.
// `empty` is what shows when nothing is found.
View suggestions(
    const Navigator& navigator, RecipeCarousel::Subject subject, TypeSafeEmpty empty = DefaultEmptyView()) {
    const auto showDetails = navigator.opens(recipeDetailsPage);
    const auto params = share<RecipeCarouselParameters>(
        RecipeCarouselActions{.onShowRecipeDetails = showDetails, .onRecipeCallToActionTapped = showDetails},
        RecipeCarouselViewOptions{.recipeCard = TavloRecipeCard(), .recipeCardLoading = TavloRecipeCardLoading()});
    const RecipesCarouselGridConfig grid(1, {margin, 0}, cardSize(), false, false);
    // The height is fixed to that of a card, so the sections below do not move when the row goes
    // from loading to filled or empty.
    return RecipeCarousel(params, pageViews(std::move(empty)), grid, 8, std::move(subject))
        | frame({.height = cardSize().height});
}

// The card does not yet say which recipe it shows. The caller sets either recipeId, as
// featuredRecipe does, or criteria, as Ideas does.
CatalogRecipeCard recipeCard(const Navigator& navigator) {
    return {
        .recipeCardDimensions = cardSize(),
        .cardTemplate = TavloRecipeCard(),
        .loadingTemplate = TavloRecipeCardLoading(),
        .onShowRecipeDetails = navigator.opens(recipeDetailsPage),
        .onCallToAction = navigator.opens(recipeDetailsPage),
    };
}

View featuredRecipe(const Navigator& navigator, const std::string& recipeId) {
    auto card = recipeCard(navigator);
    card.recipeId = recipeId;
    // On a screen of 350 the card takes 190, and the two side margins and the gap take 36, which
    // leaves 124 for the counter and the prices.
    return HStack({.spacing = margin}, card, CostOfRecipe{recipeId}) | padding(Edge::horizontal, margin);
}

// Stands in for the carousel's empty view in Ideas when no recipe fits the words. It ignores its
// parameters, so it offers no button.
struct NoMatch {
    View content(const BaseEmptyParameters& /*params*/) const {
        return TavloNoSearchResults{Localization::catalog().noRecipeFound().localised()} | padding(margin);
    }
};

/// The search words pick the best match, and more ideas beside it.
struct Ideas {
    Navigator navigator;
    std::vector<std::string> productIds;

    View body(Context& context) const {
        // The search field writes into this state, and each change builds the body again with new
        // criteria. The product ids stay the same meanwhile, and may be empty when no product is
        // featured.
        const auto words = context.state(std::string());
        const TavlocoreSuggestionsCriteria criteria{.productIds = productIds, .words = words.get()};
        auto bestMatch = recipeCard(navigator);
        bestMatch.criteria = criteria;
        return VStack({.alignment = leading, .spacing = margin},
            TavloGeneralSearch{.hasButton = false}.content({.searchText = words})
                | padding(Edge::horizontal, margin),
            // A new key for new words: the card asks for its recipe as it appears.
            bestMatch | id(words.get()) | padding(Edge::horizontal, margin),
            suggestions(navigator, criteria, NoMatch()) | id(words.get()));
    }
};

View plannerBanner(const Navigator& navigator) {
    const auto params = share<MealPlannerCTAParameters>(
        MealPlannerCTAActions{.onNavigateToMealPlannerForm = navigator.opens(plannerPage)},
        MealPlannerCTAViewOptions{.callToAction = TavloMealPlannerCallToAction()});
    return MealPlannerCTA{params} | padding(Edge::horizontal, margin);
}

/// The shop's own way into the recipes, by theme.
View themesLink(const Navigator& navigator) {
    const auto label = HStack(
        Text("Recipes by theme") | lirpFontStyle(fonts().titleMediumStyle) | foregroundColor(TavloColor::primary),
        Spacer(),
        tintedIcon(TavloIcons::caret, TavloColor::primary, 16));
    // The lambda copies the navigator because the tap comes after this function has returned. The
    // categories are read at the tap, not when the link is drawn.
    return Button([navigator] { openOnFirstCategory(navigator); }, label) | padding(Edge::horizontal, margin);
}

/// Beside the product on a wide screen, under it on a narrow one.
View productSection(const Navigator& navigator, const TavlocoreItem& product) {
    // The two stand side by side only if the screen is at least 240 wider than the tag's column,
    // as the sheet's picture alone takes 120. Beside the sheet the tag runs downwards, and under
    // it sideways, which saves height.
    if (Screen::main().size.width >= columnWidth + 240)
        return HStack({.alignment = top, .spacing = margin}, productSheet(product),
            basketTag(navigator, product.id, Axes::vertical) | frame({.maxWidth = columnWidth, .alignment = leading}));
    return VStack({.alignment = leading, .spacing = 0}, productSheet(product),
        basketTag(navigator, product.id, Axes::horizontal));
}

/// The shop's own sections, once the core has told of a product and a recipe.
struct Shelf {
    Navigator navigator;

    View body(Context& context) const {
        // A state object is kept while the body is built again, so the search does not start over
        // each time.
        const auto search = context.stateObject<FeaturedProduct>();
        // Failure is tested before the missing result: a failed search with nothing featured would
        // otherwise show the loading view and never offer a retry.
        if (search->failed.get()) {
            return DefaultErrorView().content({.onOptionalCallback = [search] { search->retry(); }}) | padding(margin);
        }
        if (!search->featured.get()) return TavloGeneralLoading().content({}) | padding(margin);
        // Either of the pair may be null even when the search has succeeded. Without a product,
        // the ideas are sought with no product ids.
        const auto [product, recipe] = *search->featured.get();
        const auto productIds = product ? std::vector{product->id} : std::vector<std::string>();
        // The optional sections are passed as lambdas, so that product and recipe are dereferenced
        // only when they are there. The ideas, the banner and the link appear in either case.
        return VStack({.alignment = leading, .spacing = 16},
            when(product != nullptr, [&] {
                return Group(productSection(navigator, *product), Divider(), heading("Cook with it"),
                    suggestions(navigator, product->id));
            }),
            when(recipe != nullptr, [&] {
                return Group(heading("Tonight's pick"), featuredRecipe(navigator, recipe->id),
                    RecipeAtAGlance{recipe} | padding(Edge::horizontal, margin));
            }),
            heading("Ideas"), Ideas{navigator, productIds}, plannerBanner(navigator), themesLink(navigator));
    }
};

} // namespace

Page storePage(const Navigator& navigator) {
    const auto shelf = ScrollView(Shelf{navigator} | padding(Edge::vertical, margin));
    // The store locator stands outside the scroll view, so it stays in place while the shelf
    // scrolls under it.
    const auto content = VStack({.spacing = 0}, storeLocator(navigator), shelf);
    return {.title = "Store", .content = content, .dependsOnWidth = true};
}

// Works from the id alone and does not wait for FeaturedProduct, so it has no product sheet, only
// the sections that look up recipes by product.
Page productPage(const Navigator& navigator, const std::string& productId) {
    const auto sections = VStack({.alignment = leading, .spacing = 16},
        basketTag(navigator, productId, Axes::vertical),
        heading("Cook with it"),
        suggestions(navigator, productId));
    const auto content = ScrollView(sections | padding(Edge::vertical, margin));
    return {.title = "Product", .content = content, .dependsOnWidth = true};
}

StartScreens componentsScreens() {
    return {{"components", [](Navigation& navigation) {
                 // The basket is filled before the tab is shown, since the basket tag lists only
                 // recipes that are in the basket.
                 fillSampleBasket();
                 navigation.select(Tab::store);
             }}};
}

} // namespace example
