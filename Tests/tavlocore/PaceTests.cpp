/*
 * Sets how fast and how reliably the core answers, then checks what the models show before and
 * after the answers are due. A test first sets the pace, then sends its fetches and commands, and
 * lets them come due with `queue.advance`. Pages that need content from the start are opened
 * before the pace is set, while answers still come at once.
 */
#include "Tests/tavlocore/Shopper.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"

namespace tavlo {

namespace {

using namespace ::testing;
using namespace std::chrono_literals;
using PaceTest = CoreFixture;

auto& queue = platform::MainQueue::shared();

TEST_F(PaceTest, AFailingCoreGivesErrorStatesAndRefusesCommandsWithoutChangingTheBasket) {
    Details details("soup");
    // A share of 1 makes each answer fail, so the outcome doesn't depend on chance.
    setAnswerPace({.latency = 1s, .failures = 1});

    TavlocoreRecipeViewModel card;
    card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{"soup"});
    EXPECT_FALSE(card.uiState.latest()) << "a late core starts with no state";
    EXPECT_TRUE(isAnswering());
    queue.advance(1s);
    EXPECT_TRUE(std::holds_alternative<TavlocoreBasicUiStateError>(card.currentState().recipeState));

    auto& row = details.row(0);
    // Read before the commands, to compare with once they have been refused.
    const auto quantity = row.productQtySubject.latest();
    const auto guests = details.recipeGuests.latest();
    row.setEventEvent(TavlocoreBasketEntryContractEventAddBasketEntry{});
    details.tapFooter();
    details.setGuests(6);
    // Until the answers come, the row is locked and the footer and the guests show that they are
    // busy; the refusal has to undo all three.
    EXPECT_EQ(row.currentState().status, TavlocoreComponentUiState::locked);
    EXPECT_EQ(details.footer().isAddingRemainingIngredients.latest(), true);
    EXPECT_EQ(details.guestIsUpdating.latest(), true);

    queue.advance(1s);
    EXPECT_FALSE(isAnswering());
    EXPECT_EQ(row.currentState().status, TavlocoreComponentUiState::success);
    EXPECT_EQ(details.status(0), "initial");
    EXPECT_EQ(row.productQtySubject.latest(), quantity);
    EXPECT_EQ(details.footer().isAddingRemainingIngredients.latest(), false);
    EXPECT_EQ(details.guestIsUpdating.latest(), false);
    EXPECT_EQ(details.recipeGuests.latest(), guests);
}

TEST_F(PaceTest, ALostFetchNeverAnswersButALostCommandIsRefused) {
    Details details("soup");
    setAnswerPace({.latency = 1s, .losses = 1});
    TavlocoreRecipeViewModel card;
    card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{"soup"});
    setQuantity(details.row(0), 3);
    // Ten times the latency, so an answer that was merely late would have come by now.
    queue.advance(10s);
    EXPECT_FALSE(card.uiState.latest());
    EXPECT_EQ(details.row(0).currentState().status, TavlocoreComponentUiState::success);
    EXPECT_EQ(details.status(0), "initial");
}

TEST_F(PaceTest, JitterStaysWithinItsShareRepeatsWithItsSeedAndAPaceCanBePutBack) {
    // Gives the sorted delays, in seconds, of 20 answers asked for at the same moment under the
    // given seed.
    const auto arrivals = [](std::uint64_t seed) {
        setAnswerPace({.latency = 1s, .jitter = 0.5, .seed = seed});
        const auto start = queue.now();
        std::vector<double> times;
        for (int answer = 0; answer < 20; ++answer) {
            TavlocoreMyBasketViewModel().refreshBasketCompletion(
                [&](const auto&) { times.push_back((queue.now() - start).count()); });
        }
        // The slowest answer takes 1.5 s, so all have come by then. They must, as the callbacks
        // write to locals of this lambda.
        queue.advance(2s);
        std::ranges::sort(times);
        return times;
    };
    const auto times = arrivals(7);
    ASSERT_THAT(times, SizeIs(20));
    EXPECT_THAT(times, Each(AllOf(Ge(0.5), Le(1.5))));
    // Without this, answers that all took the same time would pass the range check.
    EXPECT_GT(times.back() - times.front(), 0.2);
    // The second run starts later on the queue's clock, so the differences may round otherwise in
    // their last digits.
    EXPECT_THAT(arrivals(7), Pointwise(DoubleNear(1e-9), times));
    EXPECT_NE(arrivals(8), times);

    setAnswerDelay([] { return 1s; });
    // The delay function is part of the pace: after a reset, putting the kept pace back makes the
    // fetch below wait 1 s again.
    const auto kept = answerPace();
    setAnswerPace({});
    setAnswerPace(kept);
    TavlocoreRecipeViewModel card;
    card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{"soup"});
    EXPECT_FALSE(card.uiState.latest());
    queue.advance(1s);
    EXPECT_TRUE(card.uiState.latest());
}

} // namespace

} // namespace tavlo
