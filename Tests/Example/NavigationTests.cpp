#include "Example/Features/Results.h"
#include "Tests/Example/AppTest.h"

namespace example {
namespace {

using NavigationTest = AppTest;

TEST_F(NavigationTest, EscapeGoesBackAndAClosedPageOpensNothing) {
    start("results");
    const auto closed = navigation->top();
    host.press(KeyCode::escape);
    EXPECT_FALSE(navigation->canGoBack());

    closed.push(resultsPage);
    closed.select(Tab::basket);
    EXPECT_FALSE(navigation->canGoBack());
    EXPECT_EQ(Tab(navigation->tab()), Tab::recipes);
}

TEST_F(NavigationTest, AGridFollowsTheWindowsWidth) {
    const auto cardTop = [&](std::size_t index) { return host.frame(Query("per person").nth(index)).minY(); };
    start("results");
    EXPECT_LT(cardTop(0), cardTop(2));

    host.resize({820, 844}, 1);
    host.advance(Seconds(1));
    EXPECT_EQ(cardTop(0), cardTop(3));
}

} // namespace
} // namespace example
