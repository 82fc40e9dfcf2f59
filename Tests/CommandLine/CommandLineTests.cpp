/*
 * Runs the built example program as a separate process and checks its exit status, its output and
 * its screenshots. `run` starts it without the variables that lead to a display; `screenshot`
 * builds on that, adds an output file, expects a silent success and loads the picture. The
 * parameterized tests repeat their checks for each start screen, whose names come from the app's
 * own list, so a screen added there is tested as well.
 */
#include "Example/App/App.h"
#include "Tests/Support/Program.h"
#include "Tests/Support/TemporaryFolder.h"

#include <QImage>
#include <gmock/gmock.h>

#include <set>

namespace example {
namespace {

using platform::test::Program;
using testing::HasSubstr;

class CommandLineTest : public testing::Test {
protected:
    /// As on a server: no display, and no desktop session.
    static Program::Outcome run(const std::vector<std::string>& arguments) {
        auto environment = QProcessEnvironment::systemEnvironment();
        // Removed from the inherited environment, so that the desktop session of whoever runs the
        // tests cannot change the outcome.
        for (const auto* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"}) {
            environment.remove(name);
        }
        return Program(TAVLO_BUILD_DIR "/bin/tavlo-example", arguments, environment).finish();
    }

    QImage screenshot(std::vector<std::string> arguments) const {
        // Calls within a test share this file name, so a second screenshot overwrites the first,
        // which is in memory by then.
        const std::string file = folder.path() / "screen.png";
        arguments.insert(arguments.end(), {"--screenshot", file});
        const auto outcome = run(arguments);
        // Expectations, because assertions cannot be used in a function that returns a value.
        // After a failure the caller may get a null image.
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.output + outcome.errors, "");
        return QImage(QString::fromStdString(file));
    }

    platform::test::TemporaryFolder folder;
};

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const auto& screen : startScreens()) names.push_back(screen.name);
    return names;
}

TEST_F(CommandLineTest, ListsItsOptionsAndScreens) {
    const auto help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--screenshot FILE.png"));

    std::string lines;
    // One name a line in the order of `startScreens`, with a line break after the last.
    for (const auto& name : screenNames()) lines += name + '\n';
    const auto screens = run({"--list-screens"});
    EXPECT_EQ(screens.status, 0);
    EXPECT_EQ(screens.output, lines);
}

TEST_F(CommandLineTest, EachMistakeGivesOneLineThatNamesIt) {
    // Each case pairs the arguments with a part of the complaint that they must cause.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"--screen"}, "--screen needs a value"},
        {{"--screen", "attic"}, "unknown screen 'attic'"},
        {{"--size", "390"}, "not '390'"},
        {{"--size", "0x844"}, "not '0x844'"},
        {{"--size", "390x99999999999"}, "not '390x99999999999'"},
        {{"--latency", "-1"}, "--latency takes milliseconds"},
        {{"--at", "soon"}, "not 'soon'"},
        {{"--faults", "1.5"}, "--faults takes a share from 0 to 1"},
        {{"--catalogue", folder.path() / "missing.json"}, "missing.json"},
        {{"--catalogue", folder.path()}, folder.path()},
        {{"--catalogue", folder.write("cut.json", R"({"recipes": [)")}, "cut.json"},
        {{"--screenshot", folder.path() / "missing/screen.png"}, "cannot write"},
        {{"--screenshot", folder.path()}, "cannot write"},
        {{"--screenshot", "/dev/full"}, "cannot write"},
        {{}, "cannot open a display"},
    };
    for (const auto& [arguments, complaint] : cases) {
        // Names the arguments in a failure, as the cases share the checks below.
        SCOPED_TRACE(testing::PrintToString(arguments));
        const auto outcome = run(arguments);
        EXPECT_EQ(outcome.status, EXIT_FAILURE);
        EXPECT_EQ(outcome.output, "");
        // The pattern has to match the whole text, so a second line or a missing line break fails.
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("tavlo-example: [^\n]+\n"));
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
    }
}

TEST_F(CommandLineTest, ShowsTheGivenCatalogueAtTheGivenSize) {
    const auto own = screenshot({"--size", "320x500", "--catalogue", TAVLO_TESTS_DIR "/Support/catalogue.json"});
    // A picture has two pixels to each unit of the given size, so 320x500 gives 640x1000.
    EXPECT_EQ(own.size(), QSize(640, 1000));
    // The picture from the default catalogue must differ, or an ignored option would go unnoticed.
    EXPECT_NE(own, screenshot({"--size", "320x500"}));
}

class ScreenshotTest : public CommandLineTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScreenshotTest, IsWrittenQuietlyWithoutADisplay) {
    const auto picture = screenshot({"--screen", GetParam()});
    // The default size of 390x844, doubled. Asserted, because the loops below read pixels by fixed
    // rows.
    ASSERT_EQ(picture.size(), QSize(780, 1688));

    std::set<QRgb> colorsBetweenTheBars;
    // Leaves out the top 100 and the last 108 rows and samples every second pixel in both
    // directions.
    for (int y = 100; y < 1580; y += 2) {
        for (int x = 0; x < picture.width(); x += 2) colorsBetweenTheBars.insert(picture.pixel(x, y));
    }
    // An empty page has few colours, so more than 20 are taken as a sign of content.
    EXPECT_GT(colorsBetweenTheBars.size(), 20);
}

TEST_P(ScreenshotTest, ShowsTheScreenLoadingUntilItsAnswersComeAndThenAsAtAnyLatency) {
    // Takes the screen at a latency of 800, with further options added by each call.
    const auto slow = [&](std::vector<std::string> more) {
        more.insert(more.begin(), {"--screen", GetParam(), "--latency", "800"});
        return screenshot(more);
    };
    // The search page sends the filter what is typed, and shows nothing of the core's before.
    if (GetParam() != "search") {
        // 100 is before the latency of 800 has passed, and 4000 is well after it.
        EXPECT_NE(slow({"--at", "100"}), slow({"--at", "4000"}));
    }
    // Without `--at` the picture must show the page once its answers are in, so the two match
    // whatever the latency.
    EXPECT_EQ(slow({}), screenshot({"--screen", GetParam(), "--latency", "0"}));
}

TEST_P(ScreenshotTest, ShowsHowItFailsWithoutACrashOrAComplaint) {
    // Half the requests fail and half are never answered, and the pages wait long enough to give up on those.
    EXPECT_EQ(screenshot({"--screen", GetParam(), "--faults", "1"}).size(), QSize(780, 1688));
}

// Test names may not contain hyphens, so "basket-products" becomes "basket_products".
INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenshotTest, testing::ValuesIn(screenNames()), [](const auto& screen) {
    auto name = screen.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
} // namespace example
