#include "Example/Features/Details.h"
#include "Tests/Example/AppTest.h"
#include "tavlocore/CoreScript.h"

namespace example {
namespace {

using testing::IsEmpty;

constexpr Seconds latency{1};

class SlowCoreTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        setAnswerPace({.latency = latency});
    }

    void openRecipe(const std::string& recipeId) {
        start("catalog");
        navigation->top().push(recipeDetailsPage, recipeId);
        host.settle();
        host.advance(3 * latency);
    }
};

TEST_F(SlowCoreTest, SeveralGuestChangesBeforeThePriceAnswersEndOnTheLastOne) {
    openRecipe("spaghetti-pomodoro");
    ASSERT_TRUE(host.shows("Add 4 products (" + currencyFormatted(4.27) + ")"));
    for (int guest = 5; guest <= 6; ++guest) host.tap(imageNamed("tavloPlus"));
    host.advance(3 * latency);
    EXPECT_TRUE(host.shows("Add 4 products (" + currencyFormatted(7.10) + ")"));
    EXPECT_TRUE(host.shows("1.2 kg"));
}

class ReleasedWhilePending : public SlowCoreTest, public testing::WithParamInterface<std::string> {
protected:
    /// Opens the screen, and releases it while its answers are on their way.
    void leave(const std::string& screen) {
        start(screen);
        host.advance(latency / 4);
        host.show({});
        navigation.reset();
        host.advance(10 * latency);
    }
};

TEST_P(ReleasedWhilePending, AScreenLeftWithAnswersOnTheirWayLeavesNoModelBehind) {
    // A first visit, answered at once, makes the models that last as long as the process.
    setAnswerPace({});
    leave(GetParam());
    const auto subscriptions = CoreScript::liveSubscriptions();

    setAnswerPace({.latency = latency});
    leave(GetParam());
    EXPECT_THAT(CoreScript::liveModels(), IsEmpty());
    EXPECT_EQ(CoreScript::liveSubscriptions(), subscriptions);
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const auto& screen : startScreens()) names.push_back(screen.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ReleasedWhilePending, testing::ValuesIn(screenNames()), [](const auto& screen) {
    auto name = screen.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
} // namespace example
