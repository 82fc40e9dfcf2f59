/*
 * Whole navigation trees are run in an off-screen window: pages are pushed, replaced, presented as
 * sheets or put in tabs, and the tests read what the window then shows. Page builders receive a
 * navigator and pass it to their buttons, so a tap in the window changes the shared `Navigation`,
 * which the tests also ask directly. Counters on the pages reveal whether a page kept its state
 * while it was covered. Each step is followed by settling, so that transitions are over before
 * anything is checked.
 */
#include "Platform/Navigation/NavigationView.h"
#include "Tests/Platform/ViewTesting.h"

namespace platform {
namespace {

using testing::ElementsAre;

using Buttons = std::vector<std::pair<std::string, std::function<void(const Navigator&)>>>;

/// A page with its counter, and a button for each of `buttons`.
PageBuilder pageNamed(std::string name, Buttons buttons = {}) {
    // Captures by value, since the builder and its buttons run long after the arguments are gone.
    // The counter's label is its name and count, so a tap on "first0" turns it into "first1".
    return [=](const Navigator& navigator) {
        std::vector<View> rows{Counter{name}};
        for (const auto& [label, act] : buttons) rows.push_back(Button([=] { act(navigator); }, Text(label)));
        return Page{.title = name + " page", .content = VStack(Group(rows))};
    };
}

// Keeps the model beside the window that shows it, so a test can change or ask either one. The
// helpers settle after each action, and tests that call `host` or `navigation` directly have to do
// so themselves.
class NavigationTest : public testing::Test {
protected:
    void show(std::shared_ptr<Navigation> shown) {
        navigation = std::move(shown);
        host.show(NavigationView{navigation});
        host.settle();
    }

    void tap(const Query& query) {
        host.tap(query);
        host.settle();
    }

    bool press(KeyCode key) {
        // The answer tells whether anything used the key; at the first page of a stack escape must
        // be left alone.
        const bool taken = host.press(key);
        host.settle();
        return taken;
    }

    OffscreenHost host;
    std::shared_ptr<Navigation> navigation;
};

TEST_F(NavigationTest, PushesUnderABarAndGoesBackByButtonOrEscape) {
    const auto third = pageNamed("third");
    const auto second = pageNamed("second", {{"Deeper", [=](const Navigator& n) { n.push(third); }}});
    show(std::make_shared<Navigation>(pageNamed("first", {{"Open", [=](const Navigator& n) { n.push(second); }}})));
    EXPECT_FALSE(host.shows("Back"));
    EXPECT_FALSE(press(KeyCode::escape));

    tap("first0");
    tap("Open");
    EXPECT_TRUE(host.shows("second page"));
    EXPECT_TRUE(host.shows("Back"));
    EXPECT_FALSE(host.shows("first1"));
    tap("second0");
    tap("Deeper");
    EXPECT_TRUE(host.shows("third page"));

    EXPECT_TRUE(press(KeyCode::escape));
    // The count of 1 shows that the page kept its state while the third lay over it.
    EXPECT_TRUE(host.shows("second1"));
    tap("Back");
    EXPECT_TRUE(host.shows("first1"));
    EXPECT_FALSE(navigation->canGoBack());
}

TEST_F(NavigationTest, APageThatOpensAnotherReplacesWhatIsAboveIt) {
    const auto replacing = [](const Navigator& n) { n.replace(pageNamed("other")); };
    const auto second = pageNamed("second", {{"Swap", replacing}, {"Close", [](const Navigator& n) { n.close(); }}});
    show(std::make_shared<Navigation>(pageNamed("first", {{"Open", [=](const Navigator& n) { n.push(second); }}})));
    tap("Open");
    // Holds on to the navigator of the second page, to be used after that page has been replaced.
    const auto closed = navigation->top();
    tap("Swap");
    EXPECT_TRUE(host.shows("other page"));

    // The page that was replaced navigates no more.
    closed.push(pageNamed("stray"));
    closed.select(0);
    EXPECT_EQ(navigation->title(), "other page");
    // One step back reaches the first page, which proves that the other page took the place of the
    // second instead of lying over it.
    navigation->goBack();
    host.settle();
    EXPECT_TRUE(host.shows("first0"));
}

TEST_F(NavigationTest, APageMayHideTheBar) {
    const auto bare = [](const Navigator&) {
        return Page{"bare", cornered(Text("Own header")) | navigationBarHidden()};
    };
    const auto second = pageNamed("second", {{"Bare", [=](const Navigator& n) { n.push(bare); }}});
    show(std::make_shared<Navigation>(pageNamed("first", {{"Open", [=](const Navigator& n) { n.push(second); }}})));
    tap("Open");
    tap("Bare");
    EXPECT_TRUE(host.shows("Own header"));
    EXPECT_FALSE(host.shows("Back"));
    // With the bar hidden no space is kept for it, so the content begins at the top edge.
    EXPECT_EQ(host.frame("Own header").minY(), 0);

    EXPECT_TRUE(press(KeyCode::escape));
    EXPECT_TRUE(host.shows("Back"));
    EXPECT_TRUE(host.shows("second page"));
}

TEST_F(NavigationTest, TabsKeepTheirFirstPagesAndAPageOpensOnAnotherTab) {
    const Events events;
    const auto basket = [=](const Navigator&) { return Page{"basket", Counter{"basket"} | events.presence("basket")}; };
    // `select` returns a navigator for the chosen tab, so the page is pushed there and not on the
    // tab that holds the button.
    const auto onBasket = [](const Navigator& n) { n.select(1).push(pageNamed("checkout")); };
    const auto details = [](const Navigator& n) { n.push(pageNamed("details")); };
    const auto recipes = pageNamed("recipes", {{"Details", details}, {"Check out", onBasket}});
    show(std::make_shared<Navigation>(
        std::vector<TabItem>{{"Recipes", Image::system("xmark"), recipes}, {"Basket", {}, basket}}));
    tap("recipes0");
    tap("Basket");
    EXPECT_TRUE(host.shows("basket0"));
    tap("basket0");
    tap("Recipes");
    EXPECT_TRUE(host.shows("recipes1"));
    EXPECT_THAT(events.take(), ElementsAre("+basket", "-basket"));

    // A page above the tabs hides their bar.
    tap("Details");
    EXPECT_FALSE(host.shows("Basket"));
    navigation->goBack();
    host.settle();

    tap("Check out");
    EXPECT_EQ(navigation->tab(), 1);
    EXPECT_TRUE(host.shows("checkout page"));
    tap("Back");
    // The count made before the tab was left is still there, although its view had gone from the
    // screen in between.
    EXPECT_TRUE(host.shows("basket1"));
}

TEST_F(NavigationTest, ASheetComesOverEverythingWithAStackOfItsOwn) {
    const Events events;
    const auto next = [](const Navigator& n) { n.push(pageNamed("next")); };
    const auto inSheet = pageNamed("sheet", {{"Next", next}, {"Done", [](const Navigator& n) { n.close(); }}});
    const auto first = [=](const Navigator& n) {
        return Page{"first", VStack(Button([=] { n.present(inSheet); }, Text("Present"))) | events.presence("first")};
    };
    show(std::make_shared<Navigation>(std::vector<TabItem>{{"One", {}, first}, {"Two", {}, pageNamed("two")}}));
    const auto present = [&] {
        tap("Present");
        EXPECT_TRUE(host.shows("sheet page"));
    };

    present();
    tap("Next");
    EXPECT_TRUE(host.shows("next page"));
    // Goes back within the sheet's own stack, so the sheet stays open until Done closes it.
    tap("Back");
    tap("Done");
    EXPECT_FALSE(navigation->isPresenting());

    present();
    EXPECT_TRUE(press(KeyCode::escape));
    EXPECT_FALSE(navigation->isPresenting());

    // What lies beneath neither answers nor leaves the screen.
    present();
    EXPECT_THROW(host.tap("Present"), std::runtime_error);
    // A point outside the sheet's content, where a tap dismisses the sheet.
    host.tapAt({200, 20});
    host.settle();
    EXPECT_FALSE(navigation->isPresenting());
    // One appearance for three presentations: the page beneath was never taken off the screen.
    EXPECT_THAT(events.take(), ElementsAre("+first"));
}

TEST_F(NavigationTest, ACoveringSheetDrawsTheWholeWindowAndIsReplacedInPlace) {
    const auto second = [](const Navigator& n) {
        return Page{.title = "second", .content = cornered(Button(n.closes(), Text("Leave"))), .coversWindow = true};
    };
    const auto cover = [=](const Navigator& n) {
        const auto onwards = Button([=] { n.replace(second); }, Text("Onwards"));
        return Page{.title = "cover", .content = cornered(onwards), .coversWindow = true};
    };
    show(std::make_shared<Navigation>(pageNamed("first", {{"Cover", [=](const Navigator& n) { n.present(cover); }}})));
    tap("Cover");
    EXPECT_EQ(host.frame("Onwards").minY(), 0);
    // The title is not drawn, since a page that covers the window has no bar.
    EXPECT_FALSE(host.shows("cover"));

    tap("Onwards");
    // Closing once ends the presentation, so the replaced page was not left beneath.
    tap("Leave");
    EXPECT_FALSE(navigation->isPresenting());
}

TEST_F(NavigationTest, PagesMeasureTheWindowThatShowsThem) {
    const auto measured = [](const Navigator&) {
        // The width is read when the page is built and then fixed in its text, so a new number
        // proves that the page was built again.
        const auto width = Screen::main().size.width;
        return Page{.content = Text(std::to_string(int(width)) + " wide"), .dependsOnWidth = true};
    };
    // Both pages are made before the window has its size.
    auto made = std::make_shared<Navigation>(measured);
    made->top().push(measured);
    host.resize({820, 600}, 1);
    show(std::move(made));
    EXPECT_TRUE(host.shows("820 wide"));

    host.resize({500, 600}, 1);
    host.advance(Seconds(0.1));
    // A tenth of a second after the resize the old page still stands; it is rebuilt within the
    // second that follows.
    EXPECT_TRUE(host.shows("820 wide"));
    host.advance(Seconds(1));
    EXPECT_TRUE(host.shows("500 wide"));

    navigation->goBack();
    host.settle();
    // This page was covered during the resize and must have been measured anew as well.
    EXPECT_TRUE(host.shows("500 wide"));
}

} // namespace
} // namespace platform
