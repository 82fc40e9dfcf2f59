/*
 * Drives a pop-up menu as a user would: opens it with a tap on its label, then chooses, scrolls,
 * or dismisses it. Items and surrounding handlers write to one log, so a test can tell which of
 * them took a tap or key. A last test checks, without a menu, which escape handler gets the key.
 */
#include "Platform/Hosting/OffscreenHost.h"
#include "Platform/UI.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

struct MenuTest : testing::Test {
    View menu(int count) {
        std::vector<MenuItem> items;
        for (int number = 1; number <= count; ++number)
            items.push_back({std::to_string(number), [this, number] { log.push_back(std::to_string(number)); }});
        return Menu(items, Text("Guests"));
    }

    Action note(const std::string& event) {
        return [this, event] { log.push_back(event); };
    }

    // Declared before the host, so it still exists while the host and the actions that write to it
    // are destroyed.
    std::vector<std::string> log;
    OffscreenHost host;
};

TEST_F(MenuTest, SharesItsTapAndClosesOnAChoice) {
    host.show(ZStack(Color::red, VStack(menu(3)) | padding() | onTapGesture(note("around"))));
    EXPECT_FALSE(host.shows("2"));
    host.tap("Guests");
    EXPECT_GT(host.frame("1").minY(), host.frame("Guests").maxY());
    EXPECT_EQ(host.pixel(host.frame("1").center() + Point{50, 0}), Color::white);

    host.tap("2");
    // Opening the menu also triggers the gesture around its label, but choosing an item does not.
    EXPECT_THAT(log, testing::ElementsAre("around", "2"));
    EXPECT_FALSE(host.shows("2"));
}

TEST_F(MenuTest, ALongOneStaysInTheWindowAndScrolls) {
    for (const auto corner : {topLeading, bottomTrailing}) {
        host.resize({200, 300}, 1);
        host.show(menu(40) | frame({.maxWidth = infinity, .maxHeight = infinity, .alignment = corner}));
        host.tap("Guests");
        EXPECT_TRUE((Rect{{}, {200, 300}}.contains(host.frame("1").origin)));
        host.tap("40");
    }
    EXPECT_THAT(log, testing::ElementsAre("40", "40"));
}

TEST_F(MenuTest, ClosesWithoutTouchingWhatIsBehind) {
    const auto page = [&](bool isCovered) {
        return VStack(Button(note("button"), Text("Behind")), menu(3)) | covered(isCovered) | onEscape(note("escape"));
    };
    // The open menu must take the outside tap and the escape key itself, so neither the button nor
    // the page's handler logs anything. Covering or removing the page closes the menu too.
    const Action ways[] = {
        [&] { host.tapAt(host.frame("Behind").center()); },
        [&] { host.press(KeyCode::escape); },
        [&] { host.show(page(true)); },
        [&] { host.show({}); },
    };
    for (const auto& way : ways) {
        // Shown anew each round, since the last two ways leave the page covered or gone.
        host.show(page(false));
        host.tap("Guests");
        ASSERT_TRUE(host.shows("1"));
        way();
        EXPECT_FALSE(host.shows("1")) << "way " << &way - ways;
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(MenuTest, AnOpenOneFollowsItsItems) {
    host.show(menu(2));
    host.tap("Guests");
    host.show(menu(3));
    EXPECT_TRUE(host.shows("3"));
}

TEST(EscapeTest, GoesToTheInnermostHandlerOnScreen) {
    std::string taker;
    const auto handler = [&](const char* name) { return onEscape([&taker, name] { taker = name; }); };
    const auto hidden = Text("b") | handler("covered") | covered(true);
    // The empty handler is nearest to the text but is passed over, and the covered one does not
    // count although it lies on top. That leaves \"inner\", which comes before \"outer\".
    OffscreenHost host(ZStack(Text("a") | onEscape({}) | handler("inner"), hidden) | handler("outer"));
    EXPECT_TRUE(host.press(KeyCode::escape));
    EXPECT_EQ(taker, "inner");

    host.show(Text("a"));
    EXPECT_FALSE(host.press(KeyCode::escape));
}

} // namespace
} // namespace platform
