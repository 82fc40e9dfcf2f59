/*
 * Draws the meal planner's basket page, its recipe and product rows and the recap in an offscreen
 * host, with spy templates instead of real ones. State goes in through the core's view models;
 * after a flush or settle, the texts on screen and each spy's last record show what came out.
 * Requests run the other way: a test calls a callback from a record, and the script lists core
 * calls and host callbacks in the order they ran. Taking that list empties it, so each check sees
 * only what happened since the one before.
 */
#include "TavloUIiOSSDK/Parameters/PlannerBasket/BasketRecipeParameters.h"
#include "TavloUIiOSSDK/Parameters/PlannerBasket/MealPlannerBasketParameters.h"
#include "TavloUIiOSSDK/Parameters/PlannerBasket/MealPlannerRecapParameters.h"
#include "TavloiOSSDK/Kit/FakeRecipe.h"
#include "TavloiOSSDK/PlannerBasket/FakeBasketProductData.h"
#include "Tests/Support/KitTest.h"
#include "tavlocore/ViewModels/MealPlannerBasketPreviewViewModel.h"
#include "tavlocore/ViewModels/MealPlannerRecapViewModel.h"

namespace tavlo::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Entry = TavlocoreBasketEntryInRecipeViewModel;
using Preview = TavlocoreMealPlannerBasketPreviewViewModel;
using Row = TavlocoreMealPlannerBasketPreviewRecipeRowViewModel;
using Status = TavlocoreComponentUiState;

// Builds a row that is ready to draw, with its recipe and row state already sent. Tests rely on
// the 2 guests, the price of 12 and the total of 3, which stays 3 whatever they put in
// foundProduct.
std::shared_ptr<Row> plannedRecipe(const std::string& id) {
    const auto row = std::make_shared<Row>(id);
    const TavlocoreRecipe recipe{.id = id, .attributes = {{.numberOfGuests = 2}}};
    row->uiState.send({{.recipe = successWith(recipe)}});
    row->recipeRowState.send({{.recipePrice = 12, .allFoundProductCount = 3}});
    return row;
}

// The names are lower case so that a capital on screen can only come from the product row. A
// replacement request reports the ingredient id given here, not the item's own id.
std::shared_ptr<Entry> product(const std::string& ingredientId) {
    const auto entry = std::make_shared<Entry>(makeRef(TavlocoreIngredient{.id = ingredientId}));
    const TavlocoreItem item{
        .id = "bottle",
        .attributes = {{.name = "extra virgin", .capacityVolume = "0.5", .capacityUnit = "l", .ean = "200"}},
    };
    const TavlocoreBasketEntry record{
        .selectedItem = makeRef(item),
        .name = "olive oil",
        .price = 9,
        .unitPrice = 4.5,
        .shareInRecipeCount = 3,
    };
    entry->uiState.send({{.status = Status::success, .basketEntry = makeRef(record)}});
    entry->productQtySubject.send(2);
    return entry;
}

class PlannerBasketTest : public KitTest {
protected:
    PlannerBasketTest() { script.silenceAll(); }

    // The tests tell sections apart by the texts on screen, so each template has its own name. The
    // two spies made on the spot are those whose records no test reads.
    Shared<BasketRecipeParameters> rowParams() {
        return share<BasketRecipeParameters>(
            BasketRecipeActions{noting("onShowRecipeDetails"), noting("onReplaceProduct")},
            BasketRecipeViewOptions{
                .recipeOverview = overview,
                .recipeOverviewLoading = skeleton,
                .basketProduct = basketProduct,
                .ingredientsAtHomeToggleButton = atHomeTitle,
                .removedIngredientsToggleButton = removedTitle,
                .unavailableIngredientsToggleButton = unavailableTitle,
                .ingredientsAtHome = Spy<NotInBasketProductParameters>("at home"),
                .removedIngredients = removed,
                .unavailableIngredients = Spy<NotInBasketProductParameters>("unavailable"),
            });
    }

    View page() {
        const auto params = share<MealPlannerBasketParameters>(
            MealPlannerBasketActions{noting("onNavigateToRecap"), noting("onNavigateToBasket")},
            MealPlannerBasketViewOptions{footer});
        return MealPlannerBasket{params, rowParams(), baseViews, gridConfig};
    }

    /// Shows one row, open on its products.
    View showExpanded(const std::shared_ptr<Row>& row) {
        const View view = ExpandableBasketRecipe{rowParams(), row, gridConfig};
        host.show(view | covered(false));
        // A row starts closed and opens through a callback that its overview receives. Settling
        // before the calls are dropped keeps everything caused by the opening out of the caller's
        // first check.
        overview.last().onExpand();
        host.settle();
        script.takeCalls();
        return view;
    }

    const BasketRecipesGridConfig gridConfig{
        .recipeSpacing = {16, 8},
        .recipeOverviewDimensions = {300, 130},
        .heightOfFooter = 70,
        .isExpandable = true,
    };
    SpyBaseViews baseViews;
    Spy<MealPlannerBasketFooterParamaters> footer{"footer"};
    Spy<BasketRecipeOverviewParameters> overview{"overview"};
    Spy<RecipeCardLoadingParameters> skeleton{"skeleton"};
    Spy<BasketProductParameters> basketProduct{"product"};
    Spy<BaseButtonParameters> removedTitle{"removed title"};
    Spy<BaseButtonParameters> atHomeTitle{"at home title"};
    Spy<BaseButtonParameters> unavailableTitle{"unavailable title"};
    Spy<NotInBasketProductParameters> removed{"removed"};
    OffscreenHost host;
};

TEST_F(PlannerBasketTest, ShowsWhatItsStatusCallsFor) {
    host.show(page());
    EXPECT_THAT(host.texts(), ElementsAre("background", "loading"));

    auto& preview = script.model<Preview>();
    // The rows arrive before any status, so what shows depends on the status alone. Locked keeps
    // rows and footer just as success does; error removes both and puts nothing in their place.
    preview.recipesDetailsVM.send({{plannedRecipe("soup")}});
    const std::vector<std::pair<Status, std::vector<std::string>>> cases{
        {Status::success, {"background", "overview", "footer"}},
        {Status::error, {"background"}},
        {Status::locked, {"background", "overview", "footer"}},
        {Status::empty, {"background", "empty"}},
    };
    for (const auto& [status, texts] : cases) {
        preview.uiState.send({{status}});
        host.flush();
        EXPECT_EQ(host.texts(), texts);
    }
    EXPECT_FALSE(baseViews.empty.last().onOptionalCallback);
}

TEST_F(PlannerBasketTest, RunsWhileShownAndKeepsItsFooterCurrent) {
    const auto basket = page();
    host.show(basket | covered(false));
    auto& preview = script.model<Preview>();
    preview.uiState.send({{Status::success}});
    preview.totalPrice.send(31.5);
    preview.isProcessing.send(true);
    host.flush();

    // This copy predates the covering below, and its callback must still reach the host after the
    // page has come back.
    const auto record = footer.last();
    EXPECT_EQ(record.footerHeight, 70);
    EXPECT_EQ(record.totalPrice, 31.5);
    EXPECT_TRUE(record.isLoading);
    record.onNavigateToRecap();
    host.show(basket | covered(true));
    host.show(basket | covered(false));
    record.onNavigateToBasket();
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("MealPlannerBasketPreview.registerListeners", "onNavigateToRecap",
            "MealPlannerBasketPreview.dispose", "MealPlannerBasketPreview.registerListeners", "onNavigateToBasket"));
}

TEST_F(PlannerBasketTest, SpacesItsRowsAndKeepsOneOpenWhenAnotherGoes) {
    host.show(page());
    auto& preview = script.model<Preview>();
    const auto stew = plannedRecipe("stew");
    stew->foundProduct.send({{product("oil")}});
    preview.uiState.send({{Status::success}});
    preview.recipesDetailsVM.send({{plannedRecipe("soup"), stew}});
    host.flush();
    const auto first = host.frame("overview");
    // The first row starts 8 down, the second of the two spacing values; 8 below one row and 8
    // above the next make the 16 between them.
    EXPECT_NEAR(first.minY(), 8, 0.5);
    EXPECT_NEAR(host.frame(Query("overview").nth(1)).minY() - first.maxY(), 16, 0.5);

    // Rows are drawn in order, so the last record is the stew's. If it were not, opening it would
    // prove nothing, hence the ASSERT.
    ASSERT_EQ(overview.last().data.id, "stew");
    overview.last().onExpand();
    host.settle();
    // The stew moves from second place to first and must stay open, so the open state has to
    // follow the row and not its position.
    preview.recipesDetailsVM.send({{stew}});
    host.settle();
    EXPECT_THAT(host.texts(), ElementsAre("background", "overview", "product", "footer"));
}

TEST_F(PlannerBasketTest, ARowWaitsForItsRecipeAndItsPrice) {
    const auto row = std::make_shared<Row>("soup");
    host.show(ExpandableBasketRecipe{rowParams(), row, gridConfig});
    EXPECT_THAT(host.texts(), ElementsAre("skeleton"));
    EXPECT_EQ(skeleton.last().recipeCardDimensions, gridConfig.recipeOverviewDimensions);

    // A recipe without a row state ends the skeleton but does not yet bring the overview, so
    // nothing is drawn.
    row->uiState.send({{.recipe = successWith(FakeRecipe().createRandomFakeRecipe())}});
    host.flush();
    EXPECT_THAT(host.texts(), IsEmpty());

    // Even an empty row state brings the overview up, so the first call also creates the record it
    // reads. The later calls set one flag at a time, which shows that each is enough to mark the
    // row as reloading.
    const auto isReloading = [&](TavlocoreRecipeRowState state, bool guestIsUpdating) {
        row->recipeRowState.send(state);
        row->guestIsUpdating.send(guestIsUpdating);
        host.flush();
        return overview.last().data.isReloading;
    };
    EXPECT_FALSE(isReloading({}, false));
    EXPECT_TRUE(isReloading({.recipePriceRefreshing = true}, false));
    EXPECT_TRUE(isReloading({.recipeDeleting = true}, false));
    EXPECT_TRUE(isReloading({}, true));
}

TEST_F(PlannerBasketTest, ARowPassesItsOverviewsRequestsOn) {
    showExpanded(plannedRecipe("soup"));
    const auto record = overview.last();
    EXPECT_EQ(record.data.price, 12);
    EXPECT_EQ(record.data.totalProductCount, 3);
    EXPECT_TRUE(record.data.isExpanded);

    record.onUpdateGuests(6);
    // 1 << 40 does not fit the core's 32-bit count. Plain narrowing would keep the low 32 bits,
    // which are 0, so the row has to clamp to 2147483647.
    record.onUpdateGuests(std::int64_t{1} << 40);
    record.onShowRecipeDetails("other");
    record.onDeleteRecipe();
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("MealPlannerBasketPreviewRecipeRow.UpdateGuests(6)",
            "MealPlannerBasketPreviewRecipeRow.UpdateGuests(2147483647)", "onShowRecipeDetails(other)",
            "MealPlannerBasketPreviewRecipeRow.deleteRecipe"));
}

TEST_F(PlannerBasketTest, AnOpenRowHasASectionForEachListThatIsNotEmpty) {
    const auto row = plannedRecipe("soup");
    row->foundProduct.send({{product("oil")}});
    showExpanded(row);
    EXPECT_THAT(host.texts(), ElementsAre("overview", "product"));

    row->recipeGuests.send(6);
    row->unavailableProduct.send({{product("sumac")}});
    row->oftenDeletedProduct.send({{product("salt")}});
    row->deletedProduct.send({{product("onion"), product("leek")}});
    host.settle();
    EXPECT_EQ(removedTitle.last().buttonText, "2 products removed");
    EXPECT_EQ(atHomeTitle.last().buttonText, "1 product usually at home");
    EXPECT_EQ(unavailableTitle.last().buttonText, "1 product unavailable");

    // Sections stay closed until their title is pressed, then draw one template per product, so
    // onion and leek give removed twice. The braces copy the spies, which works because a copy
    // shares its records with the member.
    for (const auto& title : {removedTitle, atHomeTitle, unavailableTitle}) title.last().onButtonAction();
    host.settle();
    EXPECT_THAT(host.texts(),
        ElementsAre("overview", "product", "removed title", "removed", "removed", "at home title", "at home",
            "unavailable title", "unavailable"));
    EXPECT_EQ(removed.last().guestsCount, 6);
    EXPECT_EQ(removed.last().defaultRecipeGuest, 2);
}

TEST_F(PlannerBasketTest, ARowStaysAliveDuringAReplacementAndOnlyThen) {
    const auto row = plannedRecipe("soup");
    row->foundProduct.send({{product("oil")}});
    const auto view = showExpanded(row);

    // The core hears of the replacement before the host does. Covering the row now must not
    // dispose it, so no dispose is in the list.
    basketProduct.last().onChangeProduct();
    host.show(view | covered(true));
    EXPECT_THAT(script.takeCalls(), ElementsAre("BasketEntryInRecipe.ReplaceBasketEntry", "onReplaceProduct(oil)"));

    // The exemption lasts for one covering: on its return the row registers again, and the next
    // covering disposes it.
    host.show(view | covered(false));
    host.show(view | covered(true));
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("MealPlannerBasketPreviewRecipeRow.registerListeners",
            "MealPlannerBasketPreviewRecipeRow.dispose"));
}

TEST_F(PlannerBasketTest, AProductRowShowsItsEntryAndPassesRequestsOn) {
    const auto row = plannedRecipe("soup");
    const auto oil = product("oil");
    row->foundProduct.send({{oil}});
    showExpanded(row);

    const auto record = basketProduct.last();
    // The name comes from the record, the description from the item: its name, then volume and
    // unit on a second line.
    EXPECT_EQ(record.data.name, "Olive oil");
    EXPECT_EQ(record.data.description, "Extra virgin\n0.5 l");
    EXPECT_EQ(record.data.price, 9);
    EXPECT_EQ(record.data.unitPrice, 4.5);
    EXPECT_EQ(record.data.sharedRecipeCount, 3);
    EXPECT_EQ(record.data.ean, "200");
    EXPECT_EQ(record.quantity.get(), 2);
    record.onQuantityChanged(0);
    record.onDeleteProduct();
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("BasketEntryInRecipe.UpdateBasketEntryQty(0)", "BasketEntryInRecipe.ignoreBasketEntryInRecipe"));

    // The current entry is sent along with each status because a state without one would remove
    // the product, as the next loop shows. An error does not count as reloading.
    for (const auto status : {Status::locked, Status::error, Status::loading, Status::success}) {
        oil->uiState.send({{status, oil->currentState().basketEntry}});
        host.flush();
        EXPECT_EQ(basketProduct.last().data.isReloading, status == Status::locked || status == Status::loading);
    }

    const auto entryOf = [](Ref<TavlocoreItem> item) { return makeRef(TavlocoreBasketEntry{.selectedItem = item}); };
    // No record, a record without an item, and an item without attributes: each hides the product
    // even though the status is success.
    for (const auto& incomplete : {Ref<TavlocoreBasketEntry>(), entryOf({}), entryOf(makeRef(TavlocoreItem{}))}) {
        oil->uiState.send({{Status::success, incomplete}});
        host.settle();
        EXPECT_FALSE(host.shows("product"));
    }
}

TEST_F(PlannerBasketTest, TheRecapFollowsTheCoreWhileShown) {
    const Spy<MealPlannerRecapViewParameters> recap("recap");
    host.show(MealPlannerRecap{share<MealPlannerRecapParameters>(
        MealPlannerRecapActions{noting("onNavigateAway")}, MealPlannerRecapViewOptions{recap, baseViews.background})});
    EXPECT_THAT(host.texts(), ElementsAre("background", "recap"));

    script.model<TavlocoreMealPlannerRecapViewModel>().uiState.send({{.numberOfMeals = 3, .totalPrice = 27.4}});
    host.flush();
    EXPECT_EQ(recap.last().numberOfMeals, 3);
    EXPECT_EQ(recap.last().totalPrice, 27.4);

    recap.last().onTapGesture();
    host.show({});
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("MealPlannerRecap.registerListeners", "onNavigateAway", "MealPlannerRecap.dispose"));
}

// Both sets of actions are empty here, yet a template receives callbacks it can call without
// checking them first.
TEST_F(PlannerBasketTest, TemplatesMayCallWhatTheHostLeftUnset) {
    const auto params =
        share<MealPlannerBasketParameters>(MealPlannerBasketActions(), MealPlannerBasketViewOptions{footer});
    host.show(MealPlannerBasket{params, rowParams(), baseViews, gridConfig});
    script.model<Preview>().uiState.send({{Status::success}});
    host.flush();
    EXPECT_NO_THROW(footer.last().onNavigateToRecap());
    EXPECT_NO_THROW(footer.last().onNavigateToBasket());

    const Spy<MealPlannerRecapViewParameters> recap("recap");
    host.show(MealPlannerRecap{share<MealPlannerRecapParameters>(
        MealPlannerRecapActions(), MealPlannerRecapViewOptions{recap, baseViews.background})});
    EXPECT_NO_THROW(recap.last().onTapGesture());
}

TEST(FakeBasketProductData, MakesFiveProductsWithALocalPicture) {
    const auto products = FakeBasketProductData().createListOfRandomDatas();
    EXPECT_EQ(products.size(), 5U);
    for (const auto& data : products) {
        EXPECT_TRUE(data.price >= 0 && data.price < 40) << data.price;
        // The tolerance is just above 0.005, the most that rounding to two decimals can move a
        // number: 12.344 against 12.34 passes.
        EXPECT_NEAR(data.unitPrice, data.price, 0.0051);
        EXPECT_THAT(data.pictureURL.string(), testing::StartsWith("file:"));
    }
}

} // namespace
} // namespace tavlo::ui
