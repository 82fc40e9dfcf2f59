/*
 * Checks what pages do when they are closed or when the window changes its size, going by the
 * navigation's state and by the frames of cards and icons.
 */
#include "Example/Features/Catalog.h"
#include "Example/Features/Results.h"
#include "Tests/Example/AppTest.h"

namespace example {
namespace {

using NavigationTest = AppTest;

TEST_F(NavigationTest, EscapeGoesBackAndAClosedPageOpensNothing) {
    start("results");
    // Keeps a handle to the page beyond its closing. Pushing or selecting through it later must
    // change nothing.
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
    // The third card starts lower than the first, so a phone has at most two columns. In the wider
    // window below, the fourth shares the first row.
    EXPECT_LT(cardTop(0), cardTop(2));

    host.resize({820, 844}, 1);
    host.advance(Seconds(1));
    EXPECT_EQ(cardTop(0), cardTop(3));
}

TEST_F(NavigationTest, APageBuiltBeforeTheWindowIsSizedLaysOutAtTheWindowsSize) {
    navigation = launch(*findStartScreen("catalog"));
    // Built while the window has a phone's size, as a host that builds its pages before it shows its window.
    const auto page = catalogPage(navigation->top()).content;
    host.resize({820, 844}, 1);
    host.show(page);
    host.settle();
    // The icon must end up near the right edge of the new width, beyond 732 points. A layout kept
    // from the phone's width would leave it far to the left.
    EXPECT_GT(host.frame(imageNamed("tavloFilters")).minX(), 820 - 2 * 44);
}

} // namespace
} // namespace example
