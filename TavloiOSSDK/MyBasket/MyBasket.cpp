#include "TavloiOSSDK/MyBasket/MyBasket.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/MyBasket/Internal/ListHeading.h"
#include "TavloiOSSDK/ViewModels/Internal/MyBasketVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MyMealVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MyProductsVM.h"

namespace tavlo {
namespace {

View footer(const MyBasket& page, const std::shared_ptr<MyBasketVM>& myBasketVM) {
    const auto navigate = [params = page.myBasketParams](const std::string& address) {
        callIfSet(params->actions.onSubmitOrder, address);
    };
    return page.myBasketParams->footer.content({
        .totalPrice = myBasketVM->totalPrice.get(),
        .heightOfFooter = page.footerHeight,
        .basketStatus = myBasketVM->myBasketStatus.get(),
        .submitOrder = [myBasketVM, navigate] { myBasketVM->transferBasketIfPossibleNavigationFunction(navigate); },
    });
}

} // namespace

View MyBasket::body(Context& context) const {
    const auto selection = context.state(SelectedMyBasketPage::recipes);
    const auto myBasketVM = context.stateObject<MyBasketVM>();
    const auto myMealsViewModel = context.stateObject<MyMealVM>();
    const auto myProductsViewModel = context.stateObject<MyProductsVM>(myProductsParams->actions.openItemSelector);

    const auto content = VStack(
        mealCountTitle(myBasketParams->title, myBasketVM->recipeCount.get())
            | padding(Edge::top, 24)
            | padding(Edge::bottom, 8),
        myBasketParams->swapper.content({selection}),
        when(selection.get() == SelectedMyBasketPage::recipes,
            MyMeals(myMealsParams, myMealsBaseViews, gridConfig, myMealsViewModel),
            MyProducts(myProductsParams, myProductsBaseViews, myProductsViewModel)));
    const auto page = overBackground(myBasketBaseViews.background,
        content | padding(Edge::bottom, footerHeight),
        VStack(Spacer(0), footer(*this, myBasketVM)));
    return page | runsWhileShown(myBasketVM);
}

} // namespace tavlo
