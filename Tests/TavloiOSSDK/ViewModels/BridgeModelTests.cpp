/*
 * Checks the view models that stand between the core and the views: how each turns the core's
 * states into its own fields, and that it lets go of its core model and subscriptions when it is
 * destroyed. The live tests let the core answer and compare what several models make of it. The
 * scripted tests silence the core and send states by hand, to pin down what a field does on
 * loading, on a success without data and on no state at all. Those rules differ from model to
 * model, so each is tested by name.
 */
#include "TavloiOSSDK/ViewModels/Internal/BasketEntryInRecipeVM.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketPreviewVM.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketTagVM.h"
#include "TavloiOSSDK/ViewModels/Internal/CatalogVM.h"
#include "TavloiOSSDK/ViewModels/Internal/DynamicRecipeDetailsVM.h"
#include "TavloiOSSDK/ViewModels/Internal/FavoritesVM.h"
#include "TavloiOSSDK/ViewModels/Internal/FiltersVM.h"
#include "TavloiOSSDK/ViewModels/Internal/ItemSelectorVM.h"
#include "TavloiOSSDK/ViewModels/Internal/LikeButtonVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerBasketPreviewRecipeRowVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerBasketPreviewVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerFormVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerMealsVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerRecapVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MealPlannerReplaceRecipeViewModel.h"
#include "TavloiOSSDK/ViewModels/Internal/MealsInBasketButtonVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MyBasketVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MyMealVM.h"
#include "TavloiOSSDK/ViewModels/Internal/MyProductsVM.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesSearchVM.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesVM.h"
#include "TavloiOSSDK/ViewModels/Internal/PriceVM.h"
#include "TavloiOSSDK/ViewModels/Internal/RecipeCardVM.h"
#include "TavloiOSSDK/ViewModels/Internal/RecipeCarouselVM.h"
#include "TavloiOSSDK/ViewModels/Internal/RecipePageVM.h"
#include "TavloiOSSDK/ViewModels/Internal/SponsorDetailsVM.h"
#include "TavloiOSSDK/ViewModels/Internal/StoreLocatorButtonVM.h"
#include "TavloiOSSDK/ViewModels/TransferBasketViewModel.h"
#include "Tests/Support/CoreFixture.h"

namespace tavlo {

namespace {

using namespace ::testing;
using enum TavlocoreComponentUiState;

const auto soup = makeRef(TavlocoreRecipe{.id = "soup"});

using LiveBridgeTest = CoreFixture;

/// The core says only what the test makes it say.
class ScriptedBridgeTest : public CoreFixture {
protected:
    ScriptedBridgeTest() { script.silenceAll(); }

    CoreScript script;
};

// The models never refer to one another here; they agree only because they watch the same core.
// The inner scope ends their lives before the final counts are taken.
TEST_F(LiveBridgeTest, ModelsShowThePlannedBasketAndLeaveNothingBehind) {
    const auto subscriptions = CoreScript::liveSubscriptions();
    {
        MealPlannerFormVM form;
        MealPlannerMealsVM meals;
        const MealPlannerBasketPreviewVM preview;
        const MealPlannerRecapVM recap;
        const MyBasketVM basket;
        const MyProductsVM products({});
        const MealsInBasketButtonVM button;
        // The arguments are the budget, the number of meals and the guests. The criteria list
        // guests before meals, so 4, 1, 3 comes back as 4, 3, 1, followed by a last field of 1.
        form.getRecipesForBudgetConstraintBudget(4, 1, 3, {});
        // Puts the planned meal into the basket, which the preview, the recap and the basket
        // models read below.
        meals.addRecipesToGroceriesList();

        EXPECT_EQ(form.mealPlannerCriteria.get(), (MealPlannerCriteria{4, 3, 1, 1}));
        // An assertion and not an expectation, because the next line indexes the list and must not
        // run when it is empty.
        ASSERT_THAT(preview.recipesVMs.get(), SizeIs(1));
        const MealPlannerBasketPreviewRecipeRowVM row(preview.recipesVMs.get()[0]);
        const BasketEntryInRecipeVM product(row.foundProducts.get().at(0));
        EXPECT_EQ(row.recipe->id, meals.meals.get().at(0)->recipeId);
        EXPECT_EQ(row.guests.get(), 3);
        EXPECT_EQ(product.entry.get()->name, product.ingredient.get()->name);
        // Three models report the basket's total, and each must equal the total of the planned
        // meals.
        EXPECT_THAT((std::vector{basket.totalPrice.get(), preview.totalPriceS.get(), recap.totalPrice.get()}),
            Each(meals.totalPrice.get()));
        EXPECT_THAT(products.entries.get(), SizeIs(basket.productCount.get()));
        EXPECT_EQ(button.mealsCount, 1);
    }
    EXPECT_THAT(CoreScript::liveModels(), IsEmpty());
    EXPECT_EQ(CoreScript::liveSubscriptions(), subscriptions);
}

TEST_F(LiveBridgeTest, EveryModelGoesWithItsLastOwnerAndTakesItsSubscriptionsAlong) {
    const auto subscriptions = CoreScript::liveSubscriptions();
    {
        // The recipe page and the filters model below share this filter. It is declared first and
        // so outlives them.
        const auto filter = std::make_shared<TavlocoreFilterInstance>(TavlocoreFilterInstanceType::catalog);
        const auto details = std::make_shared<DynamicRecipeDetailsVM>(platform::Action(), [](const auto&) {});
        // The footer exists only once a recipe is known, so the details model is given one; the
        // card likewise needs its recipe. This brings their inner subscriptions into the count as
        // well.
        details->setEventEvent(TavlocoreDynamicRecipeDetailContractEventSetRecipeId{"soup"});
        const auto card = std::make_shared<RecipeCardVM>();
        card->setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{"soup"});
        const auto like = std::make_shared<LikeButtonVM>("soup");
        // A shared pointer to void remembers how to destroy the object it was made from, so one
        // array can own models of unrelated types.
        const std::shared_ptr<const void> models[] = {
            details,
            card,
            like,
            std::make_shared<CatalogVM>(),
            std::make_shared<RecipePageVM>(filter, "weekend"),
            std::make_shared<FavoritesVM>(),
            std::make_shared<FiltersVM>(filter),
            std::make_shared<PriceVM>(),
            std::make_shared<RecipeCarouselVM>(),
            std::make_shared<MealsInBasketButtonVM>(),
            std::make_shared<SponsorDetailsVM>(),
            std::make_shared<ItemSelectorVM>(),
            std::make_shared<PreferencesSearchVM>(),
            std::make_shared<BasketPreviewVM>("soup"),
            std::make_shared<BasketTagVM>("vine"),
            std::make_shared<MyBasketVM>(),
            std::make_shared<MyMealVM>(),
            std::make_shared<MyProductsVM>(nullptr),
            std::make_shared<StoreLocatorButtonVM>(),
            std::make_shared<MealPlannerFormVM>(),
            std::make_shared<MealPlannerMealsVM>(),
            std::make_shared<MealPlannerReplaceRecipeViewModel>(),
            std::make_shared<MealPlannerRecapVM>(),
            std::make_shared<MealPlannerBasketPreviewVM>(),
            std::make_shared<TransferBasketViewModel>(*platform::Url::parse("https://shop.example"), "Shop"),
        };
        EXPECT_TRUE(details->footer.get() && card->recipe.get());
        // Requires more new subscriptions than there are models in the array. Without this, the
        // final comparison could pass with models that never subscribed.
        EXPECT_GT(CoreScript::liveSubscriptions(), subscriptions + std::size(models));
        // What the like button does as it leaves the screen: the core's factory keeps a model for each recipe.
        TavlocoreLikeButtonViewModelFactory().abolishInstanceKey(like->recipeId);
    }
    EXPECT_THAT(CoreScript::liveModels(), IsEmpty());
    EXPECT_EQ(CoreScript::liveSubscriptions(), subscriptions);
}

TEST_F(LiveBridgeTest, AListingHasItsCategoryFromItsFirstState) {
    const auto filter = std::make_shared<TavlocoreFilterInstance>(TavlocoreFilterInstanceType::catalog);
    // This script isn't silenced: it logs the calls while the core goes on answering.
    CoreScript script;
    const FiltersVM filters(filter);
    // Both pages are temporaries read straight after construction, so the category has to be
    // applied by then. Without a category there are 5 recipes, with "weekend" 2, and the filters
    // model sees the 2 through the shared filter.
    EXPECT_THAT(RecipePageVM(filter, std::nullopt).recipes.get(), SizeIs(5));
    EXPECT_THAT(RecipePageVM(filter, "weekend").recipes.get(), SizeIs(2));
    EXPECT_EQ(filters.numberOfRecipes, 2);
    EXPECT_EQ(CatalogVM("weekend", "Title", std::nullopt).packages.get().at(0).subtitle(), "In half an hour");
    // The page without a category makes no call, which is why setCat appears once.
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("Filter.setCatCatId(weekend)", "Catalog.goToCategoryCategoryId(weekend, Title, none)"));
}

TEST_F(LiveBridgeTest, ThePreferencesCountChangesOnlyWithASuccess) {
    // This model is a shared instance and outlives the test, so the choices made here are cleared
    // at the end.
    const auto& model = *PreferencesVM::shared();
    auto& core = *model.preferencesViewModelInstance;
    core.togglePreferenceTagIdToToggle(model.diets.at(0)->tag->id);
    core.changeGlobalGuestNumberOfGuest(2);
    core.applyPreferences();
    // Neither an empty state nor the absence of one may touch the guests, the count or the checked
    // diet. The model also keeps its last state.
    core.uiState.send(TavlocorePreferencesContractState{});
    core.uiState.send(std::nullopt);
    EXPECT_TRUE(model.state.get() && model.diets.at(0)->isChecked);
    EXPECT_EQ(std::pair(model.guests.get(), model.numberOfActivePreferences.get()), std::pair(2L, 1L));
    // Clearing is a success again, so the numbers move: back to 4 guests and no active preference.
    core.clearPreferences();
    EXPECT_EQ(std::pair(model.guests.get(), model.numberOfActivePreferences.get()), std::pair(4L, 0L));
}

/// A list is taken from a success, and kept through loading, a success without data and no state.
template <class Model, class State, class T, class Size>
void expectListIsKept(Model&& model, TavlocoreBasicUiState<T> State::* source, Size size) {
    // One state object is reused, so only the field under test changes between sends.
    State state;
    // T(2) with parentheses makes a list of two default elements. The states after it carry no
    // list, so a size of 2 shows that the first list was kept.
    for (const auto& next : {TavlocoreBasicUiState<T>(successWith(T(2))), {}, {TavlocoreBasicUiStateSuccess<T>{}}}) {
        state.*source = next;
        model.uiState.send(state);
        EXPECT_EQ(model.state.get(), state);
        EXPECT_EQ(size(model), 2U);
    }
    model.uiState.send(std::nullopt);
    EXPECT_EQ(size(model), 2U);
}

TEST_F(ScriptedBridgeTest, ListsOutlastStatesThatCarryNone) {
    // Each call below passes a temporary model, which lives until the helper returns and is gone
    // before the next one is made.
    const auto recipes = [](const auto& model) { return model.recipes.get().size(); };
    expectListIsKept(BasketTagVM("vine"), &TavlocoreBasketTagContractState::recipeList, recipes);
    expectListIsKept(MealPlannerReplaceRecipeViewModel(), &TavlocoreRecipesPageContractState::recipes, recipes);
    expectListIsKept(FavoritesVM(), &TavlocoreFavoritePageContractState::favoritesRecipes,
        [](const auto& model) { return model.favorites.size(); });
    expectListIsKept(RecipeCarouselVM(), &TavlocoreRecipeCarouselContractState::suggestions,
        [](const auto& model) { return model.suggestions.get().size(); });
    expectListIsKept(CatalogVM(), &TavlocoreCatalogContractState::categories,
        [](const auto& model) { return model.packages.get().size(); });
    expectListIsKept(PreferencesSearchVM(), &TavlocorePreferencesSearchContractState::searchProposal,
        [](const auto& model) { return model.tagsSuggestions.get().size(); });
    expectListIsKept(MealPlannerMealsVM(), &TavlocoreMealPlannerMealsContractState::meals,
        [](const auto& model) { return model.meals.get().size(); });
}

TEST_F(ScriptedBridgeTest, MyMealsEmptiesItsListOnAnythingButASuccess) {
    MyMealVM model;
    model.uiState.send({{successWith(List<TavlocoreRecipe>{soup})}});
    // A success without data isn't treated as an empty list: the recipe stays. Only the error that
    // follows removes it.
    model.uiState.send({{TavlocoreBasicUiStateSuccess<List<TavlocoreRecipe>>{}}});
    EXPECT_THAT(model.recipes.get(), SizeIs(1));
    model.uiState.send({{TavlocoreBasicUiStateError{}}});
    EXPECT_THAT(model.recipes.get(), IsEmpty());
}

TEST_F(ScriptedBridgeTest, AnAbsentNumberGivesItsDefaultNotTheLastValue) {
    // The value before any send and the value after an absent number are checked apart, because
    // they can differ: a card starts with no guests and falls back to 4, an entry's quantity
    // starts at 0 and falls back to 1. The 7 in between shows that the fallback replaces a real
    // value.
    const auto expectFallback = [](auto& flow, const auto& field, auto initial, auto fallback) {
        EXPECT_EQ(field.get(), initial);
        flow.send(7);
        EXPECT_EQ(field.get(), 7);
        flow.send(std::nullopt);
        EXPECT_EQ(field.get(), fallback);
    };
    RecipeCardVM card;
    expectFallback(card.guestsInBasket, card.numberOfGuests, std::nullopt, 4);
    DynamicRecipeDetailsVM details({}, {});
    expectFallback(details.recipeGuests, details.guest, 4, 4);
    // Watches the footer model that belongs to the details model above, so that one has to stay
    // alive here.
    const RecipeDetailsFooterVM footer(details.dynamicRecipeDetailFooterViewModel);
    expectFallback(footer.instance->priceOfRemainingProducts, footer.priceForRemainingProduct, std::nullopt, 0);
    const BasketEntryVM entry(std::make_shared<TavlocoreBasketEntryViewModel>("vine"));
    expectFallback(entry.instance->productQtySubject, entry.productQuantity, 0, 1);
}

TEST_F(ScriptedBridgeTest, NoStateResetsSomeModelsAndIsIgnoredByOthers) {
    // The type of the state is taken from the flow alone. The second parameter can't be deduced,
    // which is what allows the calls below to pass plain braces.
    const auto sendThenClear = [](auto& flow, typename std::decay_t<decltype(flow)>::Value state) {
        flow.send(state);
        flow.send(std::nullopt);
    };
    MyBasketVM basket;
    // The basket model returns to a total of 0 and the idle status, and the store button forgets
    // its name.
    sendThenClear(basket.uiState, {{1, 2.5, 3, success}});
    EXPECT_EQ(std::tuple(basket.totalPrice.get(), basket.myBasketStatus.get()), std::tuple(0, idle));
    StoreLocatorButtonVM store;
    sendThenClear(store.state, {{"Corner Shop"}});
    EXPECT_FALSE(store.currentPOSName.get());
    BasketPreviewVM preview("soup");
    // Only part of this model is reset: the preview info stays, while the reloading flag drops to
    // false. The item selector is split in the same way, keeping its items and losing its title.
    sendThenClear(preview.uiState, {{.recipeInfo = successWith(TavlocoreBasketPreviewInfo{}), .isReloading = true}});
    EXPECT_TRUE(preview.basketPreviewInfo.get() && !preview.isReloading.get());
    ItemSelectorVM selector;
    sendThenClear(selector.uiState, {{.items = successWith(List<TavlocoreItem>(1)), .title = "Title"}});
    EXPECT_TRUE(selector.items.get().size() == 1 && !selector.titleText.get());

    MealPlannerRecapVM recap;
    EXPECT_EQ(recap.totalPrice.get(), 12);
    // The recap and the button ignore the missing state completely and keep both their last state
    // and its numbers.
    sendThenClear(recap.uiState, {{2, 30}});
    EXPECT_TRUE(recap.state.get() && recap.numberOfMeals.get() == 2);
    MealsInBasketButtonVM button;
    sendThenClear(button.uiState, {{successWith(3)}});
    EXPECT_TRUE(button.state.get() && button.mealsCount == 3);
    MealPlannerFormVM form;
    // The error is sent first because its flag has to outlast the success and the missing state
    // that follow. The criteria stay too, but the form's state itself is cleared.
    form.uiState.send({{.uiState = error}});
    sendThenClear(form.uiState, {{success, 50, 4, 3, 6}});
    EXPECT_EQ(form.mealPlannerCriteria.get(), (MealPlannerCriteria{50, 4, 3, 6}));
    EXPECT_TRUE(form.errorAppeared.get() && !form.state.get());
}

TEST_F(ScriptedBridgeTest, ASuccessWithoutDataClearsAPriceButNotARecipeOrALike) {
    PriceVM price;
    price.uiState.send({{successWith(TavlocoreRecipePricing{})}});
    // The same kind of success has three outcomes in this test: the price is dropped, the like is
    // kept, and the details keep their recipe but get a new footer.
    price.uiState.send({{TavlocoreBasicUiStateSuccess<TavlocoreRecipePricing>{}}});
    EXPECT_FALSE(price.pricing.get());

    const LikeButtonVM like("soup");
    like.instance->uiState.send({{successWith(true)}});
    like.instance->uiState.send({{TavlocoreBasicUiStateSuccess<bool>{}}});
    EXPECT_TRUE(like.isLiked.get());

    DynamicRecipeDetailsVM details({}, {});
    details.uiState.send({{successWith(soup)}});
    // Held weakly, so the test doesn't keep the old footer alive. It must have expired once the
    // second success has put another in its place.
    const std::weak_ptr firstFooter = details.footer.get();
    details.uiState.send({{TavlocoreBasicUiStateSuccess<TavlocoreRecipe>{}}});
    EXPECT_EQ(details.recipe.get(), soup);
    EXPECT_TRUE(firstFooter.expired() && details.footer.get());
}

TEST_F(ScriptedBridgeTest, SponsorBlocksAreOrderedAroundThoseWithoutAPosition) {
    const auto block = [](const char* id, std::int32_t position) {
        return makeRef(TavlocoreSponsorBlock{id, TavlocoreSponsorBlockAttributes{.position = position}});
    };
    // Has no attributes at all, and therefore no position to compare.
    const auto bare = makeRef(TavlocoreSponsorBlock{"-"});
    SponsorDetailsVM model;
    // The bare block keeps its place and nothing crosses it. Before it, 3, 1, 1 becomes a, b, c,
    // with a and b in their given order as they tie; after it, 0, -1 becomes d, e. So d stays
    // behind the bare block although it has the lowest position.
    const std::vector blocks{block("c", 3), block("a", 1), block("b", 1), bare, block("e", 0), block("d", -1)};
    model.uiState.send({{successWith(blocks)}});
    std::string order;
    for (const auto& each : model.sponsorBlocks.get()) order += each->id;
    EXPECT_EQ(order, "abc-de");
}

TEST_F(ScriptedBridgeTest, AReloadKeepsTheTransferModelAliveAndPublishesTheStatus) {
    using enum TavlocoreBasketStatus;
    auto model = std::make_shared<TransferBasketViewModel>(*platform::Url::parse("https://shop.example"), "Shop");
    const std::weak_ptr weak = model;
    std::vector<TavlocoreBasketStatus> reported;
    // The pending request has to hold the model from here on, since the test gives up its own
    // pointer on the next line.
    model->reloadBasket([&](auto status) { reported.push_back(status); });
    model.reset();

    const auto answer = script.completion<TavlocoreBasketCompletion>();
    // No basket and a basket without attributes both report the initial status; only the third
    // answer carries a status of its own.
    answer(nullptr);
    answer(makeRef(TavlocoreBasket{}));
    answer(makeRef(TavlocoreBasket{TavlocoreBasketAttributes{transferring}}));
    EXPECT_THAT(reported, ElementsAre(initial, initial, transferring));

    bool aborted = false;
    // Locking works only because the reload still holds the model. The null answer is passed on to
    // the caller, and the published status stays at transferring.
    weak.lock()->abordBasket([&](const auto& basket) { aborted = !basket; });
    script.completion<TavlocoreBasketCompletion>()(nullptr);
    EXPECT_TRUE(aborted);
    EXPECT_EQ(weak.lock()->basketStatus.get(), transferring);
}

// A unique pointer leaves no shared owner for the request to hold, so here the model dies with its
// pointer even while an answer is pending.
TEST_F(ScriptedBridgeTest, ATransferModelHeldByValueReloadsAndMissesOnlyTheAnswersAfterItIsGone) {
    using enum TavlocoreBasketStatus;
    std::vector<TavlocoreBasketStatus> reported;
    auto model = std::make_unique<TransferBasketViewModel>(*platform::Url::parse("https://shop.example"), "Shop");
    model->reloadBasket([&](auto status) { reported.push_back(status); });
    // Kept by the test so that the same completion can be called again after the model is gone.
    const auto answer = script.completion<TavlocoreBasketCompletion>();
    answer(makeRef(TavlocoreBasket{TavlocoreBasketAttributes{transferring}}));
    EXPECT_EQ(model->basketStatus.get(), transferring);

    model.reset();
    // This late answer must neither touch the destroyed model nor reach the callback, so the list
    // still holds just the first status.
    answer(makeRef(TavlocoreBasket{}));
    EXPECT_THAT(reported, ElementsAre(transferring));
}

} // namespace

} // namespace tavlo
