/*
 * Browses the catalogue through the filter, the listing, the preferences, the favourites and the
 * recipe cards, and checks which recipes are shown and in what order. The models take their state
 * from one session: a filter change made on one model shows in the listing and in other models of
 * its type, and likes and preferences reach the other pages too. Tests advance the main queue
 * themselves, so pauses in typing and delayed answers can be checked step by step.
 */
#include "Benchmarks/Support/GeneratedCatalogue.h"
#include "Tests/tavlocore/Shopper.h"
#include "tavlocore/Analytics.h"
#include "tavlocore/ViewModels/CatalogViewModel.h"
#include "tavlocore/ViewModels/FavoritePageViewModel.h"
#include "tavlocore/ViewModels/LikeButtonViewModel.h"
#include "tavlocore/ViewModels/PreferencesSearchViewModel.h"
#include "tavlocore/ViewModels/PreferencesViewModel.h"
#include "tavlocore/ViewModels/RecipeCarouselViewModel.h"
#include "tavlocore/ViewModels/RecipePricingViewModel.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

#include <random>

namespace tavlo {

namespace {

using namespace ::testing;
using namespace std::chrono_literals;

class BrowsingTest : public CoreFixture {
protected:
    Ids listed() const { return idsOf(page.currentState().recipes); }
    TavlocoreFilterContractState options() const { return filter.currentState(); }

    template <class Event>
    void tap(TavlocoreCatalogFilterOptions option) {
        option.toogle();
        filter.setEventEvent(Event{option});
    }

    /// The filter's count once the shopper has paused over their words.
    std::int32_t countAfterPause() const {
        platform::MainQueue::shared().advance(1s);
        return options().numberOfResult;
    }

    static void like(const std::string& id) { TavlocoreLikeButtonViewModelFactory().instantiateKey(id)->toggleLike(); }

    TavlocoreFilterViewModel filter{TavlocoreFilterInstanceType::catalog};
    TavlocoreRecipesPageViewModel page;
    TavlocoreSingletonPreferencesViewModel& preferences = *TavlocorePreferencesViewModelInstance::shared().instance;
};

TEST_F(BrowsingTest, WordsIgnoreCaseAccentsAndOrderAndTitlesComeFirst) {
    // Words match inside longer ones, as ee does in brulee, and a recipe must match them all: none
    // has both tomato and beef. Matches in titles are listed before matches found elsewhere.
    const std::pair<std::string, Ids> cases[] = {
        {"BRULEE  creme", {"brulee"}},
        {"tomato", {"soup", "pasta"}},
        {"o", {"soup", "pasta", "omelette", "stew"}},
        {"ee", {"brulee", "stew"}},
        {"s", {"soup", "pasta", "stew", "omelette", "brulee"}},
        {"tomato beef", {}},
    };
    for (const auto& [words, ids] : cases) {
        filter.setSearchStringSearchString(words);
        // The listing follows the words at once; the count waits for the pause.
        EXPECT_EQ(listed(), ids) << words;
        EXPECT_EQ(countAfterPause(), std::ssize(ids));
    }
    EXPECT_TRUE(isEmpty(page.currentState().recipes));
}

TEST_F(BrowsingTest, TypingNarrowsTheListingAndTakingLettersBackWidensIt) {
    // The order of the rows is part of the test, since a listing may be narrowed from the one
    // before: on to oni narrows, onion b to onion widens, and onion to e starts over.
    const std::pair<std::string, Ids> typed[] = {
        {"on", {"soup", "stew"}},
        {"oni", {"soup", "stew"}},
        {"onion b", {"stew"}},
        {"onion", {"soup", "stew"}},
        {"e", {"pasta", "omelette", "brulee", "stew", "soup"}},
        {"eg", {"omelette", "brulee"}},
        {"egg cr", {"brulee"}},
        {"egg", {"omelette", "brulee"}},
        {"cr egg", {"brulee"}},
        {"crx", {}},
        {"cr", {"brulee"}},
        {"", {"soup", "pasta", "omelette", "brulee", "stew"}},
    };
    for (const auto& [words, ids] : typed) {
        filter.setSearchStringSearchString(words);
        EXPECT_EQ(listed(), ids) << words;
        EXPECT_EQ(countAfterPause(), std::ssize(ids)) << words;
    }

    filter.setSearchStringSearchString("o");
    tap<TavlocoreFilterContractEventOnTimeFilterChanged>(options().time[0]);
    // With the time filter on, only pasta and omelette pass. Going back to o after it is off must
    // not reuse a listing made meanwhile, which would lack soup and stew.
    filter.setSearchStringSearchString("ome");
    EXPECT_THAT(listed(), ElementsAre("omelette"));
    tap<TavlocoreFilterContractEventOnTimeFilterChanged>(options().time[0]);
    filter.setSearchStringSearchString("o");
    EXPECT_THAT(listed(), ElementsAre("soup", "pasta", "omelette", "stew"));
}

TEST_F(BrowsingTest, WhatIsTypedLetterByLetterListsWhatASearchAfreshWould) {
    ASSERT_TRUE(loadCatalogueText(generatedCatalogue(300)));
    const auto seen = [&] { return std::pair(countAfterPause(), listed()); };
    // The fixed seed gives the same keys in each run.
    std::mt19937 random(7);
    std::string typed;
    std::vector<std::pair<std::string, decltype(seen())>> typedSoFar;
    for (int key = 0; key < 300; ++key) {
        // Deletes on an even draw, and always at seven characters, so the text grows and shrinks
        // between none and seven.
        if (!typed.empty() && (typed.size() > 6 || random() % 2 == 0)) {
            typed.pop_back();
        } else {
            typed += " aeiortmsc"[random() % 10];
        }
        filter.setSearchStringSearchString(typed);
        typedSoFar.emplace_back(typed, seen());
    }
    for (const auto& [text, listing] : typedSoFar) {
        filter.setSearchStringSearchString(text);
        // Another filter in between leaves nothing to narrow.
        tap<TavlocoreFilterContractEventOnTimeFilterChanged>(options().time[2]);
        tap<TavlocoreFilterContractEventOnTimeFilterChanged>(options().time[2]);
        EXPECT_EQ(seen(), listing) << text;
    }
}

TEST_F(BrowsingTest, TheCountFollowsTheWordsOnceTheShopperPausesAndAnythingElseAtOnce) {
    page.dispose(); // Nothing else lists the words on the way.
    const auto wait = [](platform::Seconds time) { platform::MainQueue::shared().advance(time); };
    // The keys come at 0 and 60 ms. At 120 ms the first key's wait could be over, but the second
    // restarted it; at 180 ms, 120 ms after the last key, the count drops to 3.
    filter.setSearchStringSearchString("o");
    wait(60ms);
    filter.setSearchStringSearchString("om");
    EXPECT_EQ(options().searchString, "om");
    EXPECT_EQ(options().numberOfResult, 5);
    wait(60ms);
    EXPECT_EQ(options().numberOfResult, 5) << "Each key puts the count off.";
    wait(60ms);
    EXPECT_EQ(options().numberOfResult, 3);
    filter.setSearchStringSearchString("");
    EXPECT_EQ(options().numberOfResult, 5) << "Counted on the way, the words taken back need no pause.";

    filter.setSearchStringSearchString("ee");
    filter.applyFilter();
    EXPECT_EQ(options().numberOfResult, 2);
    filter.setSearchStringSearchString("o");
    tap<TavlocoreFilterContractEventOnTimeFilterChanged>(options().time[1]);
    EXPECT_EQ(options().numberOfResult, 3);
    filter.setSearchStringSearchString("om");
    filter.clearFilters();
    EXPECT_EQ(options().numberOfResult, 5);
}

TEST_F(BrowsingTest, AModelReleasedWhileTheWordsRestIsCountedNoMore) {
    page.dispose();
    // Shares the filter of its type, so the words set on the other model are due to be counted by
    // this one too.
    auto typing = std::make_unique<TavlocoreFilterViewModel>(TavlocoreFilterInstanceType::catalog);
    filter.setSearchStringSearchString("o");
    typing.reset();
    // The address sanitizer fails the test if a count reaches the released model.
    platform::MainQueue::shared().advance(1s);
    EXPECT_EQ(options().numberOfResult, 4);
}

TEST_F(BrowsingTest, TimeAndCostAreOneChoiceAndDifficultiesAddUp) {
    tap<TavlocoreFilterContractEventOnTimeFilterChanged>(options().time[1]);
    EXPECT_THAT(listed(), ElementsAre("soup", "pasta", "omelette"));
    // A second time replaces the first, and tapping the chosen one again takes it off.
    tap<TavlocoreFilterContractEventOnTimeFilterChanged>(options().time[0]);
    EXPECT_THAT(listed(), ElementsAre("pasta", "omelette"));
    tap<TavlocoreFilterContractEventOnTimeFilterChanged>(options().time[0]);
    EXPECT_EQ(filter.getActiveFilterCount(), 0);

    tap<TavlocoreFilterContractEventOnDifficultyChanged>(options().difficulty[1]);
    tap<TavlocoreFilterContractEventOnDifficultyChanged>(options().difficulty[2]);
    EXPECT_THAT(listed(), ElementsAre("brulee", "stew"));
    tap<TavlocoreFilterContractEventOnCostFilterChanged>(options().cost[2]);
    EXPECT_THAT(listed(), ElementsAre("stew"));
    EXPECT_EQ(filter.getActiveFilterCount(), 3);
}

TEST_F(BrowsingTest, InstancesOfOneTypeShareTheirFilter) {
    const TavlocoreFilterInstance other(TavlocoreFilterInstanceType::catalog);
    other.viewModel->setCatCatId("weekend");
    tap<TavlocoreFilterContractEventOnDifficultyChanged>(options().difficulty[2]);
    // The count is 1 because the category set above is not counted as a filter.
    EXPECT_EQ(other.viewModel->getActiveFilterCount(), 1);
    EXPECT_EQ(TavlocoreFilterViewModel(TavlocoreFilterInstanceType::mealPlanner).getActiveFilterCount(), 0);

    other.clear();
    // clear() drops the difficulty but stays in the weekend category, in that category's own
    // order; clearFilters() leaves the category too.
    EXPECT_THAT(listed(), ElementsAre("stew", "brulee"));
    other.clearFilters();
    EXPECT_THAT(listed(), SizeIs(5));
    filter.setCatCatId("unknown");
    EXPECT_TRUE(isEmpty(page.currentState().recipes));
}

TEST_F(BrowsingTest, ANewFilterSharesItsFirstStateLateButTellsWhatItHoldsAtOnce) {
    tap<TavlocoreFilterContractEventOnDifficultyChanged>(options().difficulty[1]);
    // From here on answers take a second, which separates the state a model can be asked for from
    // the one it publishes.
    setAnswerDelay(1s);
    const auto watch = [](const TavlocoreFilterInstance& instance, std::vector<TavlocoreFilterContractState>& seen) {
        // The list is filled by reference, so it must outlive the handle returned here.
        return instance.viewModel->collectFlow(instance.viewModel->uiState, [&seen](const auto& state) {
            seen.push_back(*state);
        });
    };
    const TavlocoreFilterInstance opened(TavlocoreFilterInstanceType::catalog);
    std::vector<TavlocoreFilterContractState> seen;
    const auto watching = watch(opened, seen);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(opened.viewModel->currentState(), options());
    EXPECT_EQ(opened.viewModel->getActiveFilterCount(), 1);
    platform::MainQueue::shared().advance(1s);
    EXPECT_THAT(seen, ElementsAre(options()));

    // A change made while the first state is on its way comes at once, and the answer does not repeat it.
    const TavlocoreFilterInstance reopened(TavlocoreFilterInstanceType::catalog);
    std::vector<TavlocoreFilterContractState> seenAgain;
    const auto watchingAgain = watch(reopened, seenAgain);
    reopened.clear();
    // The change reaches the earlier model as well, since both share one filter.
    EXPECT_THAT(seen, SizeIs(2));
    EXPECT_THAT(seenAgain, ElementsAre(options()));
    EXPECT_EQ(options().numberOfResult, 5);
    platform::MainQueue::shared().advance(1s);
    EXPECT_THAT(seenAgain, SizeIs(1));
}

TEST_F(BrowsingTest, PagesRunToTheEndOneAtATimeAndStartAgainOnANewFilter) {
    ASSERT_TRUE(loadCatalogueText(generatedCatalogue(100)));
    EXPECT_THAT(listed(), SizeIs(20));
    setAnswerDelay(1s);
    // The listing doubles up to the 100 recipes there are: 20, 40, 80, 100. The second call is
    // ignored while a page is on its way; otherwise the first round would end beyond 40.
    for (const int size : {40, 80, 100}) {
        page.loadPage();
        page.loadPage();
        EXPECT_TRUE(page.currentState().isFetchingNewPage);
        platform::MainQueue::shared().advance(1s);
        EXPECT_THAT(listed(), SizeIs(size));
    }
    page.loadPage();
    EXPECT_FALSE(page.currentState().isFetchingNewPage);

    setAnswerDelay(0s);
    // A like leaves the loaded pages in place, whereas new words return to the first page of 20.
    like("r99");
    EXPECT_THAT(listed(), SizeIs(100));
    filter.setSearchStringSearchString("e");
    EXPECT_THAT(listed(), SizeIs(20));
}

TEST_F(BrowsingTest, LikesReachTheFavouritesAndEveryModelOfTheRecipe) {
    const TavlocoreLikeButtonViewModelFactory factory;
    const auto first = factory.instantiateKey("soup");
    EXPECT_EQ(factory.instantiateKey("soup"), first);
    first->dispose();
    factory.abolishInstanceKey("soup");
    // After disposal and removal the factory builds a new model, but the old one, still held here,
    // goes on showing and changing the like.
    EXPECT_NE(factory.instantiateKey("soup"), first);

    const TavlocoreFavoritePageViewModel favorites;
    like("soup");
    like("stew");
    EXPECT_TRUE(*successData(first->currentState().isLiked));
    EXPECT_THAT(idsOf(favorites.currentState().favoritesRecipes), ElementsAre("stew", "soup"));

    // Opening the favourites sets the shared filter, so the listing shows the favourites and drops
    // a recipe as soon as it is unliked.
    TavlocoreCatalogViewModel().setEventEvent(TavlocoreCatalogContractEventGoToFavorite{});
    EXPECT_TRUE(options().isFavorite);
    first->toggleLike();
    EXPECT_THAT(listed(), ElementsAre("stew"));
}

TEST_F(BrowsingTest, TheCatalogNeverFallsBackToLoading) {
    TavlocoreCatalogViewModel catalog;
    setAnswerDelay(1s);
    // Runs for each state published, so that even a brief return to loading fails the test.
    const auto watch = catalog.collectFlow(catalog.uiState, [](const auto& state) {
        EXPECT_THAT(idsOf(state->categories), ElementsAre("quick", "weekend"));
    });
    catalog.registerListeners();
    catalog.goToCategoryCategoryId("quick", "Quick", "Subtitle");
    platform::MainQueue::shared().advance(1s);
    EXPECT_EQ(catalog.currentState().content, TavlocoreCatalogContent::category);
    EXPECT_EQ(catalog.currentState().openedCategoryTitle, "Quick");
}

TEST_F(BrowsingTest, PreferencesNarrowEverythingOnceApplied) {
    const TavlocoreCatalogViewModel catalog;
    // Toggles only prepare: the number of recipes found changes, while the listing stays at 5
    // until they are applied.
    preferences.togglePreferenceTagIdToToggle("diet/vegetarian");
    preferences.togglePreferenceTagIdToToggle("equipment/oven");
    preferences.togglePreferenceTagIdToToggle("ingredient/onion");
    preferences.changeGlobalGuestNumberOfGuest(6);
    // 0 and 1001 are out of range and leave the 6.
    preferences.changeGlobalGuestNumberOfGuest(0);
    preferences.changeGlobalGuestNumberOfGuest(1001);
    EXPECT_EQ(preferences.currentState().guests, 6);
    EXPECT_EQ(preferences.currentState().recipesFound, 2);
    // Equipment starts out checked, so one toggle clears it.
    EXPECT_FALSE(preferences.currentState().equipments[0]->isChecked);
    EXPECT_THAT(listed(), SizeIs(5));

    preferences.applyPreferences();
    // The three tags count, the guests do not.
    EXPECT_EQ(preferences.getActivePreferenceCount(), 3);
    EXPECT_THAT(listed(), ElementsAre("pasta", "omelette"));
    EXPECT_THAT(idsOf(catalog.currentState().categories), ElementsAre("quick"));
    // New pages open with the preferred 6 guests instead of the recipe's own 2.
    EXPECT_EQ(Details("omelette").recipeGuests.latest(), 6);

    preferences.clearPreferences();
    EXPECT_EQ(preferences.getActivePreferenceCount(), 0);
    EXPECT_THAT(listed(), SizeIs(5));
}

TEST_F(BrowsingTest, FavouritesShowWhenThePreferencesLeaveNoRecipe) {
    TavlocoreCatalogViewModel catalog;
    like("stew");
    TavlocorePreferencesSearchViewModel search;
    search.searchSearch("tomato");
    preferences.addIngredientPreferenceTag(successData(search.currentState().searchProposal)->at(0));
    preferences.togglePreferenceTagIdToToggle("diet/vegan");
    // Leaves no recipe that is vegan and free of tomato, so the categories are empty.
    preferences.applyPreferences();
    EXPECT_TRUE(isEmpty(catalog.currentState().categories));

    catalog.setEventEvent(TavlocoreCatalogContractEventGoToFavorite{});
    EXPECT_TRUE(asSuccess(catalog.currentState().categories));
    // The stew shows although the preferences rule it out: favourites are not narrowed by them.
    EXPECT_THAT(listed(), ElementsAre("stew"));
    filter.clearFilters();
    EXPECT_TRUE(isEmpty(catalog.currentState().categories));
}

TEST_F(BrowsingTest, AnIngredientFoundByTheSearchIsAvoidedUntilItIsToggledAway) {
    TavlocorePreferencesSearchViewModel search;
    search.searchSearch("FRAICHE");
    preferences.addIngredientPreferenceTag(successData(search.currentState().searchProposal)->at(0));
    // Takes effect without applyPreferences(), unlike a toggle.
    EXPECT_THAT(listed(), Not(Contains("brulee")));
    const auto added = preferences.currentState().ingredients.at(1);
    EXPECT_TRUE(added->isChecked && !added->isDefault);

    // A tag added from the search leaves the list when toggled, instead of staying unchecked.
    preferences.togglePreferenceTagIdToToggle(added->tag->id);
    EXPECT_THAT(preferences.currentState().ingredients, SizeIs(1));
    // Vegan is a diet, and the search proposes ingredients only.
    search.searchSearch("vegan");
    EXPECT_TRUE(isEmpty(search.currentState().searchProposal));
}

TEST_F(BrowsingTest, SuggestionsFollowProductsAndTheirAlternatives) {
    const auto suggested = [](const TavlocoreRecipeCarouselContractEvent& event) {
        TavlocoreRecipeCarouselViewModel carousel;
        carousel.setEventEvent(event);
        return idsOf(carousel.currentState().suggestions);
    };
    using FromId = TavlocoreRecipeCarouselContractEventGetRecipeSuggestionsFromId;
    using FromCriteria = TavlocoreRecipeCarouselContractEventGetRecipeSuggestionsFromCriteria;
    // Cherry is an alternative to the tomatoes that soup and pasta use.
    EXPECT_THAT(suggested(FromId{"cherry", 10}), ElementsAre("soup", "pasta"));
    EXPECT_THAT(suggested(FromId{"cherry", -1}), IsEmpty());
    EXPECT_THAT(suggested(FromId{"unknown", 10}), IsEmpty());
    // Stew has both products and soup only the onions, so stew wins the single place.
    EXPECT_THAT(suggested(FromCriteria{{.productIds = {"onions", "beef"}}, 1}), ElementsAre("stew"));
}

TEST_F(BrowsingTest, ACardFollowsItsRecipeInAndOutOfTheBasket) {
    Ids events;
    TavlocoreAnalyticsCompanion::setListener([&](auto event, const auto& props) {
        events.push_back(std::string(event) + ' ' + props.recipe_id.value_or(""));
    });
    TavlocoreRecipeViewModel card;
    card.registerListeners();
    EXPECT_TRUE(isLoading(card.currentState().recipeState));
    card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromCriteria{{.words = "omelette"}});
    card.sendAnalyticsImpression();

    Details details("omelette");
    // Guests chosen on the page reach the card only once the recipe is in the basket; after
    // removal the card returns to the recipe's own 2.
    details.setGuests(5);
    EXPECT_FALSE(card.guestsInBasket.latest());
    details.tapFooter();
    EXPECT_TRUE(card.currentState().isInCart);
    EXPECT_EQ(card.guestsInBasket.latest(), 5);

    removeRecipe("omelette");
    EXPECT_FALSE(card.currentState().isInCart);
    EXPECT_EQ(card.guestsInBasket.latest(), 2);
    EXPECT_THAT(events, ElementsAre("recipe.impression omelette", "recipe.add omelette", "recipe.remove omelette"));
}

TEST_F(BrowsingTest, APriceIsThatOfWholePacks) {
    // Omelette's eggs cost 3 a pack: one pack serves up to 3 guests, 4 take two packs, and 1000
    // take 334 packs, which is 1002. Rows run in order on one model, so a refused count shows the
    // price of the row before.
    TavlocoreRecipePricingViewModel pricing;
    // A count out of range leaves the price as it was.
    const std::pair<std::int32_t, double> cases[] = {
        {1, 3}, {3, 3}, {4, 6}, {0, 6}, {1000, 1002}, {1001, 1002}, {INT32_MAX, 1002}};
    for (const auto& [guests, price] : cases) {
        pricing.setRecipeRecipeId("omelette", guests);
        EXPECT_EQ(successData(pricing.currentState().price)->price, price) << guests;
    }
    // An unknown recipe clears the price instead of keeping the last one.
    pricing.setRecipeRecipeId("unknown", 4);
    EXPECT_TRUE(isEmpty(pricing.currentState().price));
}

} // namespace

} // namespace tavlo
