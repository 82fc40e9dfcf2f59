/*
 * Drives the basket as a shopper would, through the recipe details, the product selector, the
 * product list and the hand-over to the shop, and compares the resulting packs and prices. The
 * models share one session: a change made through one is read back through another, often one
 * created for that single reading. The basket is compared as a string of product:packs pairs in
 * the order of its entries, so one check covers both order and quantity. Steps within a test build
 * on earlier ones and cannot be reordered freely.
 */
#include "Tests/tavlocore/Shopper.h"
#include "tavlocore/ViewModels/BasketPreviewViewModel.h"
#include "tavlocore/ViewModels/BasketTagViewModel.h"
#include "tavlocore/ViewModels/MyMealViewModel.h"

namespace tavlo {

namespace {

using namespace ::testing;
using BasketTest = CoreFixture;

using ForIngredient = TavlocoreItemSelectorContractEventInitWithIngredientId;
using ForEntry = TavlocoreItemSelectorContractEventInitWithBasketEntry;
using Standalone = TavlocoreItemSelectorContractEventInitStandalone;

double priceOf(const std::string& recipeId) {
    return TavlocoreBasketPreviewViewModel(recipeId).currentState().recipePrice;
}

TEST_F(BasketTest, TheRemainingPriceIsTheRecipesUntilAChange) {
    Details details("soup");
    EXPECT_EQ(details.footer().priceOfRemainingProducts.latest(), 5);
    const auto& tomatoes = *details.row(0).currentState().basketEntry;
    const double tomatoPrice = tomatoes.unitPrice * details.row(0).productQtySubject.latest().value();
    details.row(0).ignoreBasketEntryInRecipe();
    EXPECT_EQ(details.footer().priceOfRemainingProducts.latest(), 5 - tomatoPrice);
}

TEST_F(BasketTest, TheDetailsSortScaleAndAddTheProducts) {
    Details details("soup");
    EXPECT_THAT(idsOf(details.canBeAddedProduct), ElementsAre("soup/tomato", "soup/onion"));
    EXPECT_THAT(idsOf(details.oftenDeletedProduct), ElementsAre("soup/salt"));
    EXPECT_TRUE(details.unavailableProduct.latest()->at(0)->currentState().basketEntry->isUnavailable);

    details.setGuests(8);
    // A count of 0 is refused, so 8 guests stay: three packs of tomatoes at 2 and one of onions at
    // 1 make 7.
    details.setGuests(0);
    EXPECT_EQ(details.row(0).productQtySubject.latest(), 3);
    EXPECT_EQ(details.footer().priceOfRemainingProducts.latest(), 7);

    details.row(1).ignoreBasketEntryInRecipe();
    EXPECT_EQ(details.status(1), "ignored");
    EXPECT_EQ(details.footer().currentState().ingredientsStatus.count, 1);

    details.tapFooter();
    EXPECT_EQ(basketContents(), "vine:3");
    // Three packs at 2 are 6, shared by 8 guests.
    EXPECT_EQ(details.footer().priceProductsInBasketPerGuest.latest(), 0.75);
    EXPECT_EQ(details.footer().currentState().ingredientsStatus.type, TavlocoreIngredientStatusTypes::noMoreToAdd);
    EXPECT_THAT(details.hostCalls, IsEmpty());
    // With nothing more to add, a second tap asks the host to continue.
    details.tapFooter();
    EXPECT_THAT(details.hostCalls, ElementsAre("continue"));
    EXPECT_EQ(Details("soup").recipeGuests.latest(), 8);
}

TEST_F(BasketTest, RecipesShareOneEntryItsPacksAndItsPrice) {
    addRecipe("soup");
    addRecipe("pasta");
    // The tomatoes are pooled before they are rounded up to packs: soup alone takes two packs and
    // pasta alone one, yet both together need two, not three.
    EXPECT_EQ(basketContents(), "vine:2 onions:1 spaghetti:1");
    EXPECT_EQ(basketTotal(), 6.1);
    // The shares add up to the total, 3.66 + 2.44 = 6.10, and the soup costs less than the 5.00 it
    // does alone.
    EXPECT_EQ(priceOf("soup"), 3.66);
    EXPECT_EQ(priceOf("pasta"), 2.44);

    TavlocoreBasketTagViewModel tag({});
    tag.setEventEvent(TavlocoreBasketTagContractEventSetRetailerProductId{"vine"});
    EXPECT_THAT(idsOf(tag.currentState().recipeList), ElementsAre("soup", "pasta"));

    // The soup leaves the tomatoes but keeps its onions, so the entry shrinks to the pasta's need
    // and the tag, already open, follows.
    Details("soup").row(0).ignoreBasketEntryInRecipe();
    EXPECT_EQ(basketContents(), "vine:1 onions:1 spaghetti:1");
    EXPECT_THAT(idsOf(tag.currentState().recipeList), ElementsAre("pasta"));
    removeRecipe("pasta");
    EXPECT_EQ(basketContents(), "onions:1");
}

TEST_F(BasketTest, AChosenQuantityOutlastsNewGuestsAndZeroTakesTheProductOut) {
    Details details("omelette");
    // Before the recipe is added, a chosen quantity does not reach the basket.
    setQuantity(details.row(0), 5);
    EXPECT_EQ(basketContents(), "");

    details.tapFooter();
    // The choice is kept as a difference from what the guests need. Two guests need one pack, so 3
    // means two extra: 4 guests need two packs and get 4, 1000 guests need 334 and get 336. The -1
    // is refused.
    setQuantity(details.row(0), 3);
    setQuantity(details.row(0), -1);
    details.setGuests(4);
    EXPECT_EQ(basketContents(), "eggs:4");

    // Beyond what the core counts, a change is refused, and the page is told what stays.
    setQuantity(details.row(0), INT32_MAX);
    details.setGuests(INT32_MAX);
    EXPECT_EQ(basketContents(), "eggs:4");
    EXPECT_EQ(details.row(0).productQtySubject.latest(), 4);
    EXPECT_EQ(details.recipeGuests.latest(), 4);
    details.setGuests(1000);
    EXPECT_EQ(basketContents(), "eggs:336");

    // Zero removes the recipe's only product and with it the recipe from the meal; a page opened
    // afresh starts over.
    setQuantity(details.row(0), 0);
    EXPECT_EQ(details.status(0), "deleted");
    EXPECT_TRUE(isEmpty(TavlocoreMyMealViewModel().currentState().recipes));
    EXPECT_EQ(Details("omelette").status(0), "initial");
}

TEST_F(BasketTest, TheCurrentQuantityPublishesNothing) {
    Details details("omelette");
    details.tapFooter();
    int states = 0;
    const auto watch = details.collectFlow(details.row(0).uiState, [&](const auto&) { ++states; });
    setQuantity(details.row(0), 1);
    // The one state is that delivered on subscribing; a quantity equal to the current one adds
    // none.
    EXPECT_EQ(states, 1);
}

TEST_F(BasketTest, TheSelectorKnowsTheIngredientThatTheDetailsNamed) {
    Details details("soup");
    details.setGuests(6);
    details.row(0).setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry{});

    TavlocoreItemSelectorViewModel selector;
    selector.setEventEvent(ForIngredient{details.hostCalls.at(0)});
    const auto state = selector.currentState();
    EXPECT_EQ(state.selectedItem->id, "vine");
    EXPECT_THAT(idsOf(state.items), ElementsAre("cherry"));
    EXPECT_EQ(std::tuple(state.ingredientQuantity, state.guestCount, state.defaultRecipeGuest), std::tuple(750, 6, 4));

    selector.setEventEvent(TavlocoreItemSelectorContractEventSelectItem{successData(state.items)->at(0)});
    // Choosing a product for a recipe not yet in the basket changes the row without buying it.
    EXPECT_EQ(details.status(0), "initial");
    EXPECT_TRUE(details.row(0).isSponsored());
    EXPECT_EQ(details.row(0).productQtySubject.latest(), 5);

    selector.setEventEvent(ForIngredient{"brulee/cream"});
    EXPECT_EQ(selector.currentState().ingredientQuantity, 1) << "0.5 l for 2 is 1 l for 4";
    EXPECT_EQ(selector.currentState().defaultRecipeGuest, 4);
    // Here the ingredient has no other product; after the search below, it is the words that match
    // nothing.
    EXPECT_EQ(selector.emptyState(), TavlocoreItemSelectorEmptyStates::noSubstituteProducts);
    selector.setEventEvent(TavlocoreItemSelectorContractEventSearch{"zzz"});
    EXPECT_EQ(selector.emptyState(), TavlocoreItemSelectorEmptyStates::noResultsAfterSearch);
}

TEST_F(BasketTest, ChoosingAProductForWhatWasSetAsideAddsIt) {
    const Details details("soup");
    const auto salt = details.oftenDeletedProduct.latest()->at(0);
    TavlocoreItemSelectorViewModel selector;
    selector.setEventEvent(ForIngredient{"soup/salt"});
    EXPECT_THAT(idsOf(selector.currentState().items), ElementsAre("salt"));

    selectProduct(ForIngredient{"soup/salt"}, "salt");
    // The very model that was set aside moves to the recipe's products; it is not built anew.
    EXPECT_EQ(&details.row(2), salt.get());
    EXPECT_EQ(basketContents(), "salt:1");
}

TEST_F(BasketTest, AProductSearchedForAnotherLineComesInAtThatLinesPacksBesideTheIngredientsOwn) {
    addRecipe("soup");
    // A tomato found by searching for the salt: one pack for the salt's pinch, and the soup's tomatoes stay.
    selectProduct(ForIngredient{"soup/salt"}, "cherry");
    EXPECT_EQ(basketContents(), "vine:2 onions:1 cherry:1");
    const TavlocoreMyProductsViewModel products({});
    for (const auto& entry : entriesOf(products))
        EXPECT_THAT(*entry->currentState().basketEntry->attributes->recipeIds, ElementsAre("soup")) << entry->id;
}

TEST_F(BasketTest, ReplacingAnEntryServesAllItsRecipesAndMergesWithAnExistingOne) {
    addRecipe("soup");
    addRecipe("pasta");
    std::optional<std::string> asked;
    const TavlocoreMyProductsViewModel products([&](const auto& id) { asked = id; });
    const auto before = entriesOf(products);
    before[0]->setEventEvent(TavlocoreBasketEntryContractEventReplaceBasketEntry{});

    // One replacement serves both recipes: cherry takes vine's place at the front, and the entry
    // behind it keeps its model.
    selectProduct(ForEntry{asked.value()}, "cherry");
    EXPECT_EQ(basketContents(), "cherry:4 onions:1 spaghetti:1");
    EXPECT_EQ(entriesOf(products)[1], before[1]);

    selectProduct(Standalone{}, "vine");
    // Cherry merges into the vine entry bought without a recipe: two packs for the recipes and one
    // on its own make 3. Removing both recipes then leaves that one.
    selectProduct(ForEntry{"cherry"}, "vine");
    EXPECT_EQ(basketContents(), "onions:1 spaghetti:1 vine:3");
    removeRecipe("soup");
    removeRecipe("pasta");
    EXPECT_EQ(basketContents(), "vine:1");
}

TEST_F(BasketTest, TheHandOverLastsUntilItIsAbortedOrTheBasketChanges) {
    TavlocoreMyBasketViewModel basket;
    Ids addresses;
    const auto order = [&] {
        basket.transferBasketIfPossibleNavigationFunction([&](const auto& address) { addresses.push_back(address); });
    };
    const auto isTransferring = [&] {
        Ref<TavlocoreBasket> answer;
        basket.refreshBasketCompletion([&](const auto& record) { answer = record; });
        return answer->attributes->status == TavlocoreBasketStatus::transferring;
    };
    // An empty basket is not handed over, so only the second order gives an address.
    order();
    addRecipe("soup");
    order();
    EXPECT_THAT(addresses, ElementsAre("https://shop.example/checkout?products=vine:2,onions:1&total=5.00"));
    EXPECT_TRUE(isTransferring());

    basket.abortTransferringBasketCompletion({});
    EXPECT_FALSE(isTransferring());
    EXPECT_EQ(basketTotal(), 5);

    // A change of the basket ends the hand-over without an abort.
    order();
    selectProduct(Standalone{}, "coffee");
    EXPECT_FALSE(isTransferring());
}

TEST_F(BasketTest, AChangeThatWouldTakeMorePacksThanTheCoreCountsIsRefusedWhole) {
    // 20,000 packs of saffron for the flour of one guest.
    ASSERT_TRUE(loadCatalogueText(R"({"ingredients": [
        {"id": "flour", "name": "flour", "products": [{"id": "flour", "name": "F", "pack": "1 kg", "price": 1}]},
        {"id": "saffron", "name": "saffron", "products": [{"id": "saffron", "name": "S", "pack": "0.1 g", "price": 9}]}
    ], "recipes": [{"id": "bread", "title": "Bread", "guests": 1, "ingredients": ["2 kg flour"]}]})"));
    Details details("bread");
    details.tapFooter();
    details.setGuests(1000);
    EXPECT_EQ(basketContents(), "flour:2000");

    // 2000 kg of flour would take 20,000,000 packs of 0.1 g, so both ways of replacing are refused
    // and the flour stays.
    selectProduct(ForIngredient{"bread/flour"}, "saffron");
    selectProduct(ForEntry{"flour"}, "saffron");
    EXPECT_EQ(basketContents(), "flour:2000");

    details.setGuests(5);
    selectProduct(ForEntry{"flour"}, "saffron");
    EXPECT_EQ(basketContents(), "saffron:100000");
    // Five guests took 100,000 packs; a sixth would make 120,000, so the guests stay at 5 as well.
    details.setGuests(6);
    EXPECT_EQ(basketContents(), "saffron:100000");
    EXPECT_EQ(details.recipeGuests.latest(), 5);
}

TEST_F(BasketTest, TheBasketReplacesTheProductsAndTotalThatTheCheckoutAddressHas) {
    // Has products twice, once without a value, a total and an empty parameter: these are dropped,
    // while store and lang stay. The basket's own parameters come last, but before the fragment.
    const auto checkout = "https://shop.example/c?store=3&products=old:1&&total=9.99&products&lang=en#top";
    ASSERT_TRUE(loadCatalogueText(R"({"store": {"checkout": ")" + std::string(checkout) +
        R"("}, "ingredients": [{"id": "egg", "name": "eggs", "products": [{"id": "eggs", "name": "Eggs", "pack": "6",
        "price": 2.5}]}]})"));
    selectProduct(Standalone{}, "eggs");
    std::string address;
    const auto handOver = [&](const auto& given) { address = given; };
    TavlocoreMyBasketViewModel().transferBasketIfPossibleNavigationFunction(handOver);
    EXPECT_EQ(address, "https://shop.example/c?store=3&lang=en&products=eggs:1&total=2.50#top");
}

} // namespace

} // namespace tavlo
