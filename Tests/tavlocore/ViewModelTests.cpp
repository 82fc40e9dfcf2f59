/*
 * Checks how streams replay, how view models rest, restart and leave, and how a script watches and
 * replaces them. Tests put answers off with a delay and then step the shared main queue by hand,
 * so loading and busy states can be looked at in between. The counts of live models and
 * subscriptions cover the whole process, so what earlier steps leave alive matters to them.
 */
#include "Tests/tavlocore/Shopper.h"
#include "tavlocore/ViewModels/LikeButtonViewModel.h"
#include "tavlocore/ViewModels/MyMealButtonViewModel.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"

namespace tavlo {

namespace {

using namespace ::testing;
using namespace std::chrono_literals;
using ViewModelTest = CoreFixture;

auto& queue = platform::MainQueue::shared();

TEST_F(ViewModelTest, AStreamReplaysItsLatestValueAndForgetsWhoHasGone) {
    Flow<int> flow;
    std::vector<std::optional<int>> seen;
    const auto collect = [&](const auto& value) { seen.push_back(value); };
    // A baseline, as the count covers all streams and not just this one.
    const auto subscriptions = CoreScript::liveSubscriptions();
    {
        const auto first = TavlocoreViewModel::collectFlow(flow, collect);
        flow.update(1);
        // Equal to the latest value, so `update` sends nothing and 1 is seen once.
        flow.update(1);
        // `send` makes no such comparison, and an absent value is delivered like any other.
        flow.send(std::nullopt);
        // Gets the latest value at once, which is the second absent one in `seen`. The first
        // subscriber got nothing on joining, as nothing had been sent by then.
        const auto second = TavlocoreViewModel::collectFlow(flow, collect);
        EXPECT_EQ(CoreScript::liveSubscriptions(), subscriptions + 2);
    }
    // Both subscriptions ended with the block, so 2 reaches nobody.
    flow.send(2);
    EXPECT_THAT(seen, ElementsAre(1, std::nullopt, std::nullopt));
    EXPECT_EQ(CoreScript::liveSubscriptions(), subscriptions);
}

TEST_F(ViewModelTest, ADisposedModelRestsAndCatchesUpWhenStartedAgain) {
    TavlocoreMyMealButtonViewModel button;
    // Dereferences without a check, so it must wait until a recipe has been added; before that the
    // state is empty.
    const auto count = [&] { return *successData(button.currentState().recipeCount); };
    EXPECT_TRUE(isEmpty(button.currentState().recipeCount));
    addRecipe("soup");
    button.dispose();
    // Disposing again must change nothing.
    button.dispose();
    addRecipe("stew");
    EXPECT_EQ(count(), 1);
    // Starts the model again: the count goes from 1 to 2 for the recipe added while it rested, and
    // the next one is followed as it comes.
    button.viewDidAppear();
    EXPECT_EQ(count(), 2);
    addRecipe("pasta");
    EXPECT_EQ(count(), 3);
}

TEST_F(ViewModelTest, AnEntryShowsTheBasketAsItIsWhenFirstLookedAtAndFollowsItFromThen) {
    Details details("soup");
    const auto tomato = details.canBeAddedProduct.latest()->at(0);
    details.setGuests(8);
    details.tapFooter();
    // The first look at an entry that was made before the guests and the basket changed. It must
    // show the basket of now, not that of when it was made.
    EXPECT_EQ(tomato->productQtySubject.latest(), 3);
    EXPECT_EQ(tomato->currentState().basketEntry->status, "active");

    std::vector<std::string> seen;
    const auto subscription = TavlocoreViewModel::collectFlow(
        tomato->uiState, [&](const auto& state) { seen.push_back(state->basketEntry->status); });
    // The subscription has already replayed "active". These two steps together must add one state,
    // with no repeat in between.
    details.row(1).ignoreBasketEntryInRecipe();
    removeRecipe("soup");
    EXPECT_THAT(seen, ElementsAre("active", "initial"));
}

TEST_F(ViewModelTest, TheScriptListsTheLiveModelsOldestFirstThroughManyReleases) {
    std::vector<std::unique_ptr<TavlocoreMyMealButtonViewModel>> made;
    for (int count = 0; count < 12; ++count) made.push_back(std::make_unique<TavlocoreMyMealButtonViewModel>());
    // Enough of them go to close the gaps that they leave.
    for (std::size_t index = 0; index < made.size(); ++index) {
        // Keeps indexes 1, 4, 7 and 10, so 8 of the 12 go.
        if (index % 3 != 1) made[index].reset();
    }
    for (int count = 0; count < 3; ++count) made.push_back(std::make_unique<TavlocoreMyMealButtonViewModel>());
    // Leaves 1, 7, 10, 12, 13 and 14. `made` is in order of creation, so walking it gives the
    // expected list oldest first.
    made[4].reset();

    std::vector<TavlocoreMyMealButtonViewModel*> live;
    for (const auto& model : made) {
        if (model) live.push_back(model.get());
    }
    EXPECT_EQ(CoreScript::models<TavlocoreMyMealButtonViewModel>(), live);
}

TEST_F(ViewModelTest, ADelayShowsLoadingAndBusyStates) {
    setAnswerDelay(1s);
    Details details("soup");
    EXPECT_TRUE(isLoading(details.currentState().recipe));
    queue.advance(2s);
    // Stops the test if the answer has not come, since the steps below act on the rows that it
    // brings.
    ASSERT_EQ(details.status(0), "initial");

    details.row(0).setEventEvent(TavlocoreBasketEntryContractEventAddBasketEntry{});
    details.tapFooter();
    // Both commands are still waiting for their answers, as the queue's time has not moved since
    // they were given.
    EXPECT_EQ(details.row(0).currentState().status, TavlocoreComponentUiState::locked);
    EXPECT_EQ(details.footer().isAddingRemainingIngredients.latest(), true);
    queue.advance(1s);
    EXPECT_EQ(details.status(0), "active");
    EXPECT_EQ(details.row(0).currentState().status, TavlocoreComponentUiState::success);
    EXPECT_EQ(details.footer().isAddingRemainingIngredients.latest(), false);
}

TEST_F(ViewModelTest, AReleasedModelLeavesNoAnswerBehindButItsCompletionComes) {
    setAnswerDelay(1s);
    bool completed = false;
    addRecipe("soup");
    // Adding the recipe must leave no model alive, though its answer is still to come.
    EXPECT_THAT(CoreScript::liveModels(), IsEmpty());
    // The model is a temporary, gone at the end of this statement and so a second before its
    // answer is due.
    TavlocoreMyBasketViewModel().refreshBasketCompletion([&](const auto&) { completed = true; });
    EXPECT_FALSE(completed);
    queue.advance(1s);
    EXPECT_TRUE(completed);
}

TEST_F(ViewModelTest, AScriptRecordsCallsAndSpeaksForSilencedModels) {
    CoreScript script;
    script.silence<TavlocoreRecipeViewModel, TavlocoreMyBasketViewModel>();
    TavlocoreRecipeViewModel card;
    card.registerListeners();
    // Like buttons are not silenced, yet their calls are recorded all the same.
    TavlocoreLikeButtonViewModelFactory().instantiateKey("soup")->toggleLike();
    script.note("host");
    card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{"soup"});
    const Ids calls{
        "Recipe.registerListeners",
        "LikeButton.instantiateKey(soup)",
        "LikeButton.toggleLike",
        "host",
        "Recipe.FetchRecipeFromId(soup)",
    };
    EXPECT_EQ(script.takeCalls(), calls);
    // A silenced model only has its calls recorded, so the fetch brought no state.
    EXPECT_FALSE(card.uiState.latest());

    // Goes to the newest live model of the class, here `card`.
    script.model<TavlocoreRecipeViewModel>().uiState.send({{.isInCart = true}});
    addRecipe("stew");
    card.dispose();
    // Neither the added recipe nor the disposal may overwrite the state that the script sent.
    EXPECT_TRUE(card.currentState().isInCart);
    EXPECT_THAT(script.takeCallsTo<TavlocoreRecipeViewModel>(), ElementsAre("Recipe.dispose"));

    std::string address;
    TavlocoreMyBasketViewModel().transferBasketIfPossibleNavigationFunction([&](const auto& to) { address += to; });
    // The script keeps the completion after the temporary model has gone. The type must be the one
    // it was stored as, or the cast throws.
    script.completion<TavlocoreNavigationFunction>()("scripted");
    EXPECT_EQ(address, "scripted");
}

} // namespace

} // namespace tavlo
