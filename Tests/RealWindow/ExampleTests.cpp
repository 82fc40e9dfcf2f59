/*
 * Takes the real program and an offscreen host through the same steps and demands equal pixels
 * after each. Tests name elements; the host tells where they lie, and the window is clicked at the
 * same point. Each test compares the first picture before it acts, and at the end closes the
 * window and checks the exit status.
 */
#include "Tests/Example/AppTest.h"
#include "Tests/RealWindow/ForeignWindow.h"
#include "Tests/Support/Program.h"

namespace example {
namespace {

using namespace platform::test;

/// The real program beside a twin without a window, which tells where to click and what must then be on screen.
class ExampleInAWindowTest : public AppTest {
protected:
    // The expected picture goes through a file, so that after a failure it can be compared with
    // the window's, which is saved only then. The window is polled, since its process paints in
    // its own time.
    void awaitTwinsPicture() {
        constexpr auto twinFile = TAVLO_BUILD_DIR "/window-expected.png";
        constexpr auto windowFile = TAVLO_BUILD_DIR "/window-seen.png";
        host.savePng(twinFile);
        const auto expected = QImage(twinFile).convertToFormat(QImage::Format_RGB888);
        if (window.waitUntil([&](const QImage& seen) { return seen == expected; })) return;
        window.grab().save(windowFile);
        throw std::runtime_error(std::string("The window shows ") + windowFile + ", not " + twinFile);
    }

    void click(const Query& query) {
        const auto point = host.frame(query).center();
        // Must be found before the tap, which may move or remove the element.
        host.tapAt(point);
        window.click(point);
        awaitTwinsPicture();
    }

    void pressEscape() {
        host.press(KeyCode::escape);
        window.press("Escape");
        awaitTwinsPicture();
    }

    // Declared before the window, whose constructor searches for the window of the program started
    // here.
    Program program{TAVLO_BUILD_DIR "/bin/tavlo-example", {}};
    ForeignWindow window{"tavlo-example"};
};

TEST_F(ExampleInAWindowTest, LeadsFromTheCatalogToARecipeInTheBasket) {
    start("catalog");
    awaitTwinsPicture();

    click(textContaining("Shakshuka"));
    click(textContaining("products ("));
    pressEscape();
    click("Basket");
    EXPECT_THAT(host.texts(), testing::Contains(testing::HasSubstr("Shakshuka")));
    EXPECT_TRUE(host.shows(imageNamed("tavloTrash")));

    window.close();
    const auto outcome = program.finish();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

TEST_F(ExampleInAWindowTest, GoesBackFromPagesAndSheetsByButtonAndEscape) {
    start("catalog");
    awaitTwinsPicture();

    click("Show all");
    click("Back");
    click("Preferences");
    pressEscape();
    click("Preferences");
    click(imageNamed("xmark"));
    click("Liked");
    click("Recipes");

    window.close();
    EXPECT_EQ(program.finish().status, 0);
}

} // namespace
} // namespace example
