/*
 * Puts the basket page together: a title with the recipe count, a swapper, one of two lists and a
 * footer. The page obtains the models of both lists from its own context and passes them down, so
 * a change of tab swaps the list but keeps its model. The swapper and the page share the
 * selection, and an order goes from the footer through the basket model to the host's
 * `onSubmitOrder`.
 */
#include "TavloiOSSDK/MyBasket/MyBasket.h"

#include "TavloiOSSDK/Kit/Internal/LibraryMade.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/MyBasket/Internal/ListHeading.h"
#include "TavloiOSSDK/ViewModels/Internal/MyBasketVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MyMealVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MyProductsVM.h"

namespace tavlo {
namespace {

View titleContent(const MyBasket& page, std::int64_t recipeCount) {
    return mealCountTitle(page.myBasketParams->title, recipeCount) | padding(Edge::top, 24) | padding(Edge::bottom, 8);
}

View footer(const MyBasket& page, const std::shared_ptr<MyBasketVM>& myBasketVM) {
    // Captures the shared parameters rather than `page`, which is only a reference and may be gone
    // when the address arrives.
    const auto navigate = [params = page.myBasketParams](const std::string& address) {
        callIfSet(params->actions.onSubmitOrder, address);
    };
    const auto bar = page.myBasketParams->footer.content({
        .totalPrice = myBasketVM->totalPrice.get(),
        .heightOfFooter = page.footerHeight,
        .basketStatus = myBasketVM->myBasketStatus.get(),
        .submitOrder = [myBasketVM, navigate] { myBasketVM->transferBasketIfPossibleNavigationFunction(navigate); },
    });
    return VStack(Spacer(0), bar);
}

} // namespace

View MyBasket::body(Context& context) const {
    const auto selection = context.state(SelectedMyBasketPage::recipes);
    const auto myBasketVM = context.stateObject<MyBasketVM>();
    const auto myMealsViewModel = context.stateObject<MyMealVM>();
    const auto myProductsViewModel = context.stateObject<MyProductsVM>(myProductsParams->actions.openItemSelector);

    const auto successContent = VStack(
        titleContent(*this, myBasketVM->recipeCount.get()),
        myBasketParams->swapper.content({selection}),
        when(selection.get() == SelectedMyBasketPage::recipes,
            libraryMade<MyMeals>(myMealsParams, myMealsBaseViews, gridConfig, myMealsViewModel),
            libraryMade<MyProducts>(myProductsParams, myProductsBaseViews, myProductsViewModel)));
    // The padding matches the height given to the footer template: with a `footerHeight` of 80,
    // the list ends 80 above the bottom and the footer doesn't cover its last row.
    const auto page = overBackground(myBasketBaseViews.background,
        successContent | padding(Edge::bottom, footerHeight),
        footer(*this, myBasketVM));
    // Only the basket model is run here; each list runs its own model from its own `body`.
    return page | runsWhileShown(myBasketVM);
}

} // namespace tavlo
