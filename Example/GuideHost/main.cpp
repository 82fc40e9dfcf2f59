/*
 * Runs a small host with two tabs, a catalog and a basket, on the kit's ready-made templates. Both
 * tabs open recipe details by id. An order from the basket goes through sheets: handOverPage asks
 * whether to continue, reloads the basket, and gives way to checkoutPage with the address to load.
 * The catalogue is loaded before the window runs.
 */
#include "Platform/Qt/HostWidget.h"
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;
using namespace tavlo::ui;

// Shared by the details, catalog and basket pages. The meals list in the basket has its own set,
// as it shows another view when empty.
const BasePageViewParameters views{TavloGeneralLoading(), TavloGeneralEmpty(), TavloGeneralBackground()};

// The host's bar is hidden here, so onClosed is what leads back from this page.
Page detailsPage(const Navigator& navigator, const std::string& recipeId) {
    const RecipeDetailsViewOptions page{TavloRecipeDetailsHeaderView(), TavloRecipeDetailsSponsor(),
        TavloRecipeDetailsSelectedControlView(), TavloRecipeDetailsNumberOfIngredientsTitleView(),
        TavloRecipeDetailsIngredientsView(), TavloRecipeDetailsStepsView(true), TavloRecipeDetailsFooterView(),
        TavloNotInBasketTitle(), TavloNotInBasketTitle(), TavloNotInBasketProduct(), TavloNotInBasketProduct()};
    const RecipeDetailsProductViewOptions rows{TavloRecipeDetailsIgnoredProductView(),
        TavloRecipeDetailsUnaddedProductView(), TavloRecipeDetailsAddedProductView(), TavloGeneralLoading()};
    const RecipeDetails details{RecipeDetailParameters({.onClosed = navigator.closes()}, page),
        RecipeDetailsProductParameters(rows), views, recipeId};
    return {.content = details | navigationBarHidden()};
}

Page catalogPage(const Navigator& navigator) {
    const CatalogViewOptions page(TavloCatalogToolbar{}, TavloCatalogResultsToolbar{}, TavloMealPlannerCallToAction{},
        TavloMealsInBasketButtonSuccess{}, DefaultEmptyView{});
    const CatalogPackageRowViewOptions rows{TavloCatalogPackageCTA(), TavloRecipeCard(), TavloRecipeCardLoading()};
    const CatalogPackageRowActions rowActions{.onShowRecipeDetails = navigator.opens(detailsPage)};
    // The 1 in selects(1) is the basket's position in main's list of tabs, so reordering that list
    // means changing this number too.
    return {.content = CatalogView({
                .params = CatalogParameters({.onMealsInBasketButtonTapped = navigator.selects(1)}, page),
                .catalogPackageRowParams = CatalogPackageRowParameters(rowActions, rows),
                .baseViews = views,
                .gridConfig = {1, {8, 0}, {244, 280}, /*recipeCardFillMaxWidth=*/false},
                .viewConfig = {bottom, /*minimumToolbarHeight=*/52, /*maximumToolbarHeight=*/176},
            })};
}

Page checkoutPage(const Navigator& sheet, const Url& url) {
    return {.content = TransferBasketWebviewView().content({url, sheet.dismisses()}), .coversWindow = true};
}

// Both lambdas copy the shared pointer, which keeps the model alive for as long as either button's
// action is held, well after this function has returned.
Page handOverPage(const Navigator& sheet, const Url& address) {
    const auto model = std::make_shared<TransferBasketViewModel>(address, "My Shop");
    const auto proceed = [=] {
        // The address is read inside the answer, not before the reload, so it is the one the model
        // holds at that point. With a status other than transferring there is nothing to check
        // out, and the sheet closes.
        model->reloadBasket([=](TavlocoreBasketStatus status) {
            if (status != TavlocoreBasketStatus::transferring) return sheet.dismiss();
            sheet.replace(checkoutPage, model->transferBasketUrl.get());
        });
    };
    // The sheet stays until the model has answered, then closes whatever the answer says.
    const auto abort = [=] { model->abordBasket([=](const auto&) { sheet.dismiss(); }); };
    return {.content = TransferBasketAbortOrContinueView().content({"My Shop", proceed, abort}), .coversWindow = true};
}

Page basketPage(const Navigator& navigator) {
    const MyBasketViewOptions page{TavloMyMealsTitle(), TavloMyBasketSwapper(), TavloMyBasketFooter()};
    const MyMealsViewOptions meals{EmptyTitleView(), TavloMyBasketOpenItemSelectorCTA(), TavloMyMealRecipeCard(),
        TavloRecipeCardLoading()};
    const MyProductsViewOptions products{TavloMyProductsProductCard(), TavloGeneralLoading(), EmptyButtonView()};
    // Captures the navigator by value because the callback outlives this call. An address that
    // does not parse as a URL opens no sheet.
    const auto ordered = [navigator](const std::string& address) {
        if (const auto url = Url::parse(address)) navigator.present(handOverPage, *url);
    };
    return {.content = MyBasket{
                .myBasketParams = MyBasketParameters({ordered}, page),
                .myBasketBaseViews = views,
                .myMealsParams = MyMealsParameters({.onShowRecipeDetails = navigator.opens(detailsPage)}, meals),
                .myMealsBaseViews = {TavloGeneralLoading(), TavloMyMealsEmpty(), TavloGeneralBackground()},
                .myProductsParams = MyProductsParameters(products, {}),
                .myProductsBaseViews = views,
                .footerHeight = 72,
                .gridConfig = {1, {8, 6}, {0, 186}, /*recipeCardFillMaxWidth=*/true},
            }};
}

int main(int argc, char** argv) {
    const HostApplication application(argc, argv);
    // Without an argument the name is the relative path catalogue.json. A failed load ends the
    // program with status 1 before any page is built.
    if (!loadCatalogue(argc > 1 ? argv[1] : "catalogue.json")) return 1;
    const std::vector<TabItem> tabs{{"Recipes", tavloIcon(TavloIcons::chefHat), catalogPage},
        {"Basket", tavloIcon(TavloIcons::basket), basketPage}};
    return application.run(NavigationView{std::make_shared<Navigation>(tabs), tavloColor(TavloColor::primary)});
}
