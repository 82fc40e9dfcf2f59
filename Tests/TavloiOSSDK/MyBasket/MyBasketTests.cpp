/*
 * Plays the core for the basket page, its lists of meals and products, the item selector, the
 * basket tag and the store button. A test publishes a state to a scripted model, lets the host
 * settle and reads from the spies the parameters that were drawn. In the other direction it calls
 * the callbacks found in those parameters and reads the calls they led to. Model calls and host
 * actions share one script, so a test can check which was told first. Taking the calls empties the
 * script, which is why it is often drained just before the step under test.
 */
#include "TavloUIiOSSDK/Parameters/MyBasket/BasketTagParameters.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/ItemSelectorParameters.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/MyBasketParameters.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/MyMealsParameters.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/MyProductsParameters.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/StoreLocatorButtonParameters.h"
#include "Tests/Support/KitTest.h"
#include "tavlocore/ViewModels/BasketPreviewViewModel.h"
#include "tavlocore/ViewModels/BasketTagViewModel.h"
#include "tavlocore/ViewModels/ItemSelectorViewModel.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"
#include "tavlocore/ViewModels/MyMealViewModel.h"
#include "tavlocore/ViewModels/MyProductsViewModel.h"
#include "tavlocore/ViewModels/StoreLocatorButtonViewModel.h"

namespace tavlo::ui {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The conversion from a raw number gives an optional: 0 and 1 name the two pages, while the
// neighbours -1 and 2 give nothing.
static_assert(selectedMyBasketPage(0) == SelectedMyBasketPage::recipes && !selectedMyBasketPage(-1));
static_assert(rawValue(*selectedMyBasketPage(1)) == 1 && !selectedMyBasketPage(2));

// The title differs from the id, so a test can tell which of the two reached the screen or a
// callback.
Ref<TavlocoreRecipe> recipe(const std::string& id) {
    return makeRef(TavlocoreRecipe{id, TavlocoreRecipeAttributes{.title = "Title of " + id}});
}

struct TitleText {
    View content(const TitleParameters& params) const { return Text(params.title); }
};

/// The test speaks for every model of the core.
class BasketPagesTest : public KitTest {
protected:
    BasketPagesTest() { script.silenceAll(); }

    template <class Model, class State>
    void publish(State state) {
        script.model<Model>().uiState.send(std::move(state));
        host.settle();
    }

    SpyBaseViews baseViews;
    OffscreenHost host;
};

class MyBasketTest : public BasketPagesTest {
protected:
    MyBasketTest() {
        // The actions are filled in through the shared parameters, the same objects that page()
        // hands to the views.
        meals->actions.onNoResultsRedirect = noting("mealsRedirect");
        products->actions.onNoResultsRedirect = noting("productsRedirect");
        // One function serves both lists. An absent entry id is noted as "open nothing", which
        // sets the button for a new product apart from a request about an existing entry.
        meals->actions.openItemSelector = products->actions.openItemSelector = [this](const auto& entryId) {
            script.note("open " + entryId.value_or("nothing"));
        };
    }

    // Builds a new page value on each call. Showing it again updates the page in place, so the
    // chosen tab and the models carry over.
    View page() const { return MyBasket{basket, baseViews, meals, baseViews, products, baseViews, 70, grid}; }

    void choose(SelectedMyBasketPage tab) {
        // Writes through the binding given to the swapper, as a tap on a tab would.
        swapper.last().selection.set(tab);
        host.settle();
    }

    void publishMeals(List<TavlocoreRecipe> recipes) {
        publish<TavlocoreMyMealViewModel>(TavlocoreMyMealContractState{successWith(std::move(recipes))});
    }

    Spy<MyBasketSwapperParameters> swapper{"swapper"};
    Spy<MyBasketFooterParameters> footer{"footer"};
    Spy<BaseButtonParameters> callToAction{"add"};
    Spy<MyMealRecipeCardParameters> mealCard{"meal"};
    Spy<RecipeCardLoadingParameters> mealLoading{"meal loading"};
    Spy<MyProductsProductCardParameters> productCard{"product"};
    // Two columns, with spacing 5 across and 7 down, around cards of 150 by 180.
    CatalogRecipesListGridConfig grid{2, {5, 7}, {150, 180}, false};

    Shared<MyBasketParameters> basket =
        share<MyBasketParameters>(MyBasketActions(), MyBasketViewOptions{TitleText(), swapper, footer});
    Shared<MyMealsParameters> meals = share<MyMealsParameters>(MyMealsActions(),
        MyMealsViewOptions(NestedMyMealsViewOptions{TitleText(), callToAction, mealCard, mealLoading}));
    Shared<MyProductsParameters> products = share<MyProductsParameters>(
        MyProductsViewOptions{productCard, Spy<BaseLoadingParameters>("product loading"), callToAction},
        MyProductsActions());
};

TEST_F(MyBasketTest, EachListRunsItsLentModelAndThePageItsOwn) {
    host.show(page() | covered(false));
    // The order in which the page and its list start is left open, hence the unordered match.
    // Changing tabs does fix an order: the old list is disposed of before the new one starts.
    EXPECT_THAT(script.takeCalls(), UnorderedElementsAre("MyBasket.registerListeners", "MyMeal.registerListeners"));
    // Remembered so that the end of the test can show that coming back to the meals tab uses this
    // same model and creates no second one.
    const auto* mealsModel = &script.model<TavlocoreMyMealViewModel>();

    choose(SelectedMyBasketPage::products);
    EXPECT_THAT(script.takeCalls(), ElementsAre("MyMeal.dispose", "MyProducts.viewDidAppear"));

    host.show(page() | covered(true));
    EXPECT_THAT(script.takeCalls(), UnorderedElementsAre("MyBasket.dispose", "MyProducts.dispose"));
    // The page comes back on the products tab, so that list's model starts again and the meals
    // model stays silent.
    host.show(page() | covered(false));
    EXPECT_THAT(script.takeCalls(), UnorderedElementsAre("MyBasket.registerListeners", "MyProducts.viewDidAppear"));

    choose(SelectedMyBasketPage::recipes);
    EXPECT_THAT(script.takeCalls(), ElementsAre("MyProducts.dispose", "MyMeal.registerListeners"));
    EXPECT_THAT(script.models<TavlocoreMyMealViewModel>(), ElementsAre(mealsModel));
}

TEST_F(MyBasketTest, TheAddressGoesToTheActionThatIsSetWhenItArrives) {
    host.show(page());
    EXPECT_EQ(footer.last().basketStatus, TavlocoreComponentUiState::idle);
    publish<TavlocoreMyBasketViewModel>(TavlocoreMyBasketContractState{1, 12.5, 6, TavlocoreComponentUiState::success});
    EXPECT_TRUE(host.shows("1 meal added"));
    EXPECT_EQ(footer.last().totalPrice, 12.5);
    EXPECT_EQ(footer.last().basketStatus, TavlocoreComponentUiState::success);
    EXPECT_NEAR(host.frame("footer").maxY(), 844, 0.5);

    script.takeCalls();
    footer.last().submitOrder();
    // The completion is taken while no action is set. The first address is dropped without harm
    // and the second reaches the action set in between, so the action must be looked up when the
    // address arrives, not when the order is submitted.
    const auto navigate = script.completion<TavlocoreNavigationFunction>();
    navigate("nobody listens");
    basket->actions.onSubmitOrder = noting("onSubmitOrder");
    navigate("shop");
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("MyBasket.transferBasketIfPossibleNavigationFunction", "onSubmitOrder(shop)"));
}

TEST_F(MyBasketTest, EmptyListsOfferTheWayOnAndAProductOfOnesOwn) {
    // Expects the empty view and exactly one add button, uses both, and returns the calls in that
    // order.
    const auto useBoth = [&] {
        script.takeCalls();
        EXPECT_TRUE(host.shows("empty"));
        EXPECT_EQ(host.count("add"), 1U);
        baseViews.empty.last().onOptionalCallback();
        callToAction.last().onButtonAction();
        return script.takeCalls();
    };

    host.show(MyMeals(meals, baseViews, grid));
    EXPECT_TRUE(host.shows("loading"));
    publish<TavlocoreMyMealViewModel>(TavlocoreMyMealContractState{TavlocoreBasicUiStateEmpty{}});
    EXPECT_THAT(useBoth(), ElementsAre("mealsRedirect", "open nothing"));
    // A successful answer with no recipes is treated like the empty state. With the action removed
    // as well, the button is still drawn, but pressing it does nothing.
    publishMeals({});
    meals->actions.openItemSelector = nullptr;
    EXPECT_THAT(useBoth(), ElementsAre("mealsRedirect"));

    host.show(MyProducts(products, baseViews));
    publish<TavlocoreMyProductsViewModel>(TavlocoreMyProductsContractState{TavlocoreBasicUiStateEmpty{}});
    EXPECT_THAT(useBoth(), ElementsAre("productsRedirect", "open nothing"));
    publish<TavlocoreMyProductsViewModel>(TavlocoreMyProductsContractState{successWith(TavlocoreEntries())});
    EXPECT_THAT(useBoth(), ElementsAre("productsRedirect", "open nothing"));
    // Here the core itself asks for the selector and names an entry; the id must reach the host
    // unchanged, where the button passes none.
    script.model<TavlocoreMyProductsViewModel>().openItemSelector("leeks");
    EXPECT_THAT(script.takeCalls(), ElementsAre("open leeks"));
}

TEST_F(MyBasketTest, MealsStandInTheGridAndEachFollowsItsOwnPreview) {
    host.show(MyMeals(meals, baseViews, grid));
    publishMeals({recipe("soup"), recipe("tart"), recipe("stew")});
    EXPECT_TRUE(host.shows("3 meals added"));
    const Query loading = "meal loading";
    // With two columns the first two cards share a row and the third starts the next. The gap
    // between the rows is twice the vertical spacing: 2 × 7 = 14.
    EXPECT_EQ(host.frame(loading.nth(1)).minY(), host.frame(loading).minY());
    EXPECT_NEAR(host.frame(loading.nth(2)).minY() - host.frame(loading).maxY(), 14, 0.5);
    EXPECT_EQ(mealLoading.last().recipeCardDimensions, (Size{150, 180}));

    // The state goes to one preview model, that of stew, the last card. The other two cards keep
    // loading, which shows that each has a model of its own.
    publish<TavlocoreBasketPreviewViewModel>(
        TavlocoreBasketPreviewContractState{successWith(TavlocoreBasketPreviewInfo{6}), 4, 12.5});
    const auto card = mealCard.last();
    EXPECT_EQ(host.count(loading), 2U);
    EXPECT_EQ(std::tie(card.recipe->id, card.numberOfGuests, card.recipePrice, card.numberOfProductsInRecipe),
        std::tuple("stew", 4, 12.5, 6));
    EXPECT_FALSE(card.isDeleting);

    script.takeCalls();
    // No action is set for the details, so this call leaves no trace in the script.
    card.onShowRecipeDetails("the host has no such action");
    card.onDeleteRecipe();
    // Stew moves to the front and tart drops out. Stew's card is still deleting after the move, so
    // cards are matched by recipe and not by position, and the one dispose belongs to the card
    // that left.
    publishMeals({recipe("stew"), recipe("soup")});
    EXPECT_TRUE(mealCard.last().isDeleting);
    EXPECT_THAT(script.takeCalls(), ElementsAre("BasketPreview.RemoveRecipe(stew)", "BasketPreview.dispose"));
}

TEST_F(MyBasketTest, AProductRowShowsWhatItsEntrySaysAndOnlyAsksForChanges) {
    using enum TavlocoreComponentUiState;
    host.show(MyProducts(products, baseViews));
    // The test makes the entry's model and publishes it inside the list. The row listens to the
    // model it is given.
    const auto model = std::make_shared<TavlocoreBasketEntryViewModel>("leeks");
    script.takeCalls();
    publish<TavlocoreMyProductsViewModel>(TavlocoreMyProductsContractState{successWith(TavlocoreEntries{model})});
    EXPECT_THAT(script.takeCalls(), ElementsAre("BasketEntry.registerListeners"));

    // The values are chosen to tell fields apart: the card must show the unit price 1.5 and not
    // the price 3, and the two recipe ids must be counted as 2.
    const auto entry = makeRef(TavlocoreBasketEntry{
        .attributes = TavlocoreBasketEntryAttributes{std::vector<std::string>{"soup", "tart"}},
        .selectedItem = makeRef(TavlocoreItem{"leeks", TavlocoreItemAttributes{.name = "Leeks"}, "500 g"}),
        .price = 3,
        .unitPrice = 1.5,
    });
    const auto show = [&](TavlocoreComponentUiState status, const Ref<TavlocoreBasketEntry>& shown) {
        publish<TavlocoreBasketEntryViewModel>(TavlocoreBasketEntryContractState{status, shown});
        return host.texts();
    };
    EXPECT_THAT(show(loading, entry), ElementsAre("background", "add", "product loading"));
    // A successful state whose entry has nothing filled in draws no row, not even a loading one.
    EXPECT_THAT(show(success, makeRef(TavlocoreBasketEntry())), ElementsAre("background", "add"));
    show(locked, entry);
    EXPECT_TRUE(productCard.last().isLocked);
    // The quantity comes from the entry model's own subject, not from the published state.
    model->productQtySubject.send(2);
    show(success, entry);
    const auto card = productCard.last();
    EXPECT_FALSE(card.isLocked);
    EXPECT_EQ(card.data.formattedProductPrice, currencyFormatted(1.5));
    EXPECT_EQ(card.data.numberOfRecipesSharingThisIngredient, 2);

    // 2^40 does not fit in 32 bits, so the core is asked for 2147483647. The card goes on showing
    // 2, because the drawn quantity changes when the core says so and not when a change is
    // requested.
    card.updateQuantity(std::int64_t(1) << 40);
    card.onReplaceProduct();
    host.settle();
    EXPECT_EQ(productCard.last().data.productQuantity, 2);
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("BasketEntry.UpdateBasketEntryQty(2147483647)", "BasketEntry.ReplaceBasketEntry"));
}

class ItemSelectorTest : public BasketPagesTest {
protected:
    using State = TavlocoreItemSelectorContractState;
    using Id = std::optional<std::string>;

    void open(const Id& ingredientId, const Id& basketEntryId) {
        // Clearing the host first makes the next selector a new one that sends its start event
        // afresh. The calls made while the old one goes away are then dropped.
        host.show({});
        script.takeCalls();
        const ItemSelectorParameters params({noting("onItemSelected"), noting("onSeeProductDetails")},
            {search, title, selected, options, noResults});
        host.show(ItemSelector(params, baseViews, ingredientId, basketEntryId));
    }

    Spy<SearchParameters> search{"search"};
    Spy<TitleParameters> title{"title"};
    Spy<ItemSelectorSelectedProductParameters> selected{"selected"};
    Spy<ItemSelectorOptionProductsParameters> options{"options"};
    Spy<ItemSelectorNoResultsParameters> noResults{"no results"};
};

TEST_F(ItemSelectorTest, SendsTheFirstStartEventThatApplies) {
    // The ingredient id goes before the entry id, and an empty string counts as no id when the
    // event is chosen.
    const std::tuple<Id, Id, std::string> cases[] = {
        {"leek", "entry", "InitWithIngredientId(leek)"},
        {"", "entry", "InitWithBasketEntry(entry)"},
        {std::nullopt, "entry", "InitWithBasketEntry(entry)"},
        {"", "", "InitStandalone"},
        {std::nullopt, std::nullopt, "InitStandalone"},
    };
    for (const auto& [ingredientId, basketEntryId, event] : cases) {
        open(ingredientId, basketEntryId);
        EXPECT_THAT(script.takeCalls(), ElementsAre("ItemSelector." + event, "ItemSelector.registerListeners"));
        // The title follows a different rule from the event: it is drawn whenever an ingredient id
        // was given, even an empty one.
        EXPECT_EQ(host.shows("title"), ingredientId.has_value()) << event;
        // Until the core tells of the ingredient, its name is empty and its amount is nothing.
        if (ingredientId) {
            const auto drawn = title.last();
            EXPECT_EQ(std::tie(drawn.title, drawn.subtitle), std::tuple("", Id(""))) << event;
        }
    }
}

TEST_F(ItemSelectorTest, SaysWhyItHasNothingToOffer) {
    constexpr auto afterSearch = TavlocoreItemSelectorEmptyStates::noResultsAfterSearch;
    const TavlocoreBasicUiStateIdle idle;
    const TavlocoreBasicUiStateEmpty empty;
    // Idle gives "Search" whatever the empty state says. Empty gives one of two titles, and the
    // case after a search also adds a subtitle and clears hasNoSubstitutes. A title sent by the
    // core replaces the title alone: "Sold out" keeps the subtitle "Try another word".
    const std::pair<State, std::tuple<std::string, Id, bool>> cases[] = {
        {{idle, afterSearch}, {"Search", std::nullopt, true}},
        {{.items = idle, .title = "Well?"}, {"Well?", std::nullopt, true}},
        {{empty}, {"No alternative for this product", std::nullopt, true}},
        {{empty, afterSearch}, {"No product found", "Try another word", false}},
        {{empty, afterSearch, "Sold out"}, {"Sold out", "Try another word", false}},
    };
    open(std::nullopt, std::nullopt);
    script.takeCalls();
    for (const auto& [state, expected] : cases) {
        publish<TavlocoreItemSelectorViewModel>(state);
        const auto record = noResults.last();
        EXPECT_EQ(std::tie(record.title, record.subtitle, record.hasNoSubstitutes), expected);
        // Going back uses the host's onItemSelected as well, but no item is selected in the core.
        record.goBack();
        EXPECT_THAT(script.takeCalls(), ElementsAre("onItemSelected"));
    }
}

TEST_F(ItemSelectorTest, TellsTheCoreOfAChoiceBeforeTheHost) {
    const auto organic = makeRef(TavlocoreItem{"organic"});
    open("leek", std::nullopt);
    publish<TavlocoreItemSelectorViewModel>(State{
        .items = successWith(List<TavlocoreItem>{organic}),
        .selectedItem = makeRef(TavlocoreItem{"plain"}),
        .ingredientName = "leek",
        .ingredientQuantity = 500,
        .ingredientUnit = "g",
        .guestCount = 2,
    });
    // The subtitle is the amount for one guest: 500 g / 2 guests = 250 g.
    EXPECT_EQ(title.last().subtitle, "250 g");

    script.takeCalls();
    // The leading space must survive into the search. Applying the search afterwards adds no call
    // of its own.
    search.last().searchText.set(" org");
    search.last().onApply();
    selected.last().onSeeItemDetails(selected.last().product->id);
    // The core must hear of the choice first, so that it already knows the item when the host acts
    // on onItemSelected. Asking for details, in the step before, goes to the host alone.
    options.last().onItemSelected(options.last().products.at(0));
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("ItemSelector.Search( org)", "onSeeProductDetails(plain)", "ItemSelector.SelectItem(organic)",
            "onItemSelected"));
}

TEST_F(BasketPagesTest, TheTagLinesRecipesUpAlongItsAxisAndOpensThemById) {
    const auto params = share<BasketTagParameters>(
        BasketTagActions{noting("onShowRecipeDetails")}, BasketTagViewOptions{TitleText()});
    for (const auto axes : {Axes::horizontal, Axes::vertical, Axes::both}) {
        // The id changes with the axis, so each round gets a tag of its own and the product id is
        // sent again.
        host.show(BasketTag(params, baseViews, "leeks", axes) | id(axes));
        EXPECT_THAT(script.takeCalls(), testing::Contains("BasketTag.SetRetailerProductId(leeks)"));
        publish<TavlocoreBasketTagViewModel>(
            TavlocoreBasketTagContractState{successWith(List<TavlocoreRecipe>{recipe("soup"), recipe("tart")})});
        // The titles share a top edge for the horizontal axis alone; with both axes they are
        // stacked, as with the vertical one.
        EXPECT_EQ(host.frame("Title of soup").minY() == host.frame("Title of tart").minY(), axes == Axes::horizontal);
        host.tap("Title of tart");
        EXPECT_THAT(script.takeCalls(), ElementsAre("onShowRecipeDetails(tart)"));
    }
}

TEST_F(BasketPagesTest, TheStoreButtonNamesTheStoreOnceItIsKnown) {
    const Spy<BaseButtonParameters> button;
    host.show(StoreLocatorButton(share<StoreLocatorButtonParameters>(
        StoreLocatorButtonViewOptions{button}, StoreLocatorButtonActions{noting("changeStore")})));
    EXPECT_EQ(button.last().buttonText, "Choose a store");
    // An empty name counts as known: the button then shows an empty text and does not fall back to
    // "Choose a store".
    for (const std::string name : {"Riverside", ""}) {
        // The publish helper sends through uiState, while this model's subject is called state, so
        // the test sends and settles by hand.
        script.model<TavlocoreStoreLocatorButtonViewModel>().state.send({{name}});
        host.settle();
        EXPECT_EQ(button.last().buttonText, name);
    }
    button.last().onButtonAction();
    host.show({});
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("StoreLocatorButton.registerListeners", "changeStore", "StoreLocatorButton.dispose"));
}

} // namespace
} // namespace tavlo::ui
