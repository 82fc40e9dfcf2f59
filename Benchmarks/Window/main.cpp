// tavlo-window-bench PEER: measures the example's pages in a real window, and drags the Qt Quick grid PEER as they
// are dragged. Run under a display at scale 2; it prints a name and a number a line.
// tavlo-window-bench --first-frame CATALOGUE: starts as the example does, and prints the moment of the catalog's
// first complete frame after the catalogue has loaded, on the steady clock in nanoseconds, and the memory then
// resident.
// tavlo-window-bench --starts: only the figures of the start.
// tavlo-window-bench --drags PEER: only the drags.
#include "Benchmarks/Drag/Drag.h"
#include "Benchmarks/Support/GeneratedCatalogue.h"
#include "Benchmarks/Support/Median.h"
#include "Benchmarks/Support/Photos.h"
#include "Benchmarks/Window/Guide.h"
#include "Benchmarks/Window/MeasuredWindow.h"
#include "Example/App/App.h"
#include "Example/Features/Results.h"
#include "Platform/Foundation/Screen.h"
#include "TavloiOSSDK/Kit/Localization.h"
#include "Tests/Support/TemporaryFolder.h"
#include "tavlocore/Core.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace benchmarks {
namespace {

using namespace example;
using namespace std::chrono_literals;

constexpr int manyRecipes = 10'000;
constexpr int fewRecipes = 100;
constexpr int allRecipes = 100'000;
constexpr int dragSteps = 600;
constexpr int detailsOpened = 12;
constexpr int repeats = 5;
/// The pages are timed over both sizes this many times.
constexpr int rounds = 3;
constexpr int starts = 3;
/// The drags are taken in turn, the kit's then the peer's, this many times.
constexpr int dragRounds = 3;
constexpr QSize phone{int(Guide::size.width), int(Guide::size.height)};

/// Where the run is, on the error stream, since it takes minutes.
void note(std::string_view step) {
    std::cerr << "tavlo-window-bench: " << step << std::endl;
}

double residentMebibytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The app in the window and in its guide, driven as a shopper would: each input goes to the window's own.
class Journey {
public:
    explicit Journey(MeasuredWindow& window)
        : window_(window) {}

    void start(std::string_view screen) {
        guide_.start(screen);
        navigation_ = launch(*findStartScreen(screen));
        window_.setContent(appView(navigation_));
        window_.idle(1500ms);
    }

    void tap(const Query& query) {
        const auto at = guide_.where(query);
        click(at);
        guide_.tap(query);
        window_.idle(500ms);
    }

    /// Through the display server, as a field takes the keyboard only from a real click.
    void clickOnScreen(const Query& query) {
        clickOnScreen(guide_.where(query));
        guide_.tap(query);
        window_.idle(500ms);
    }

    /// Into the field of `query`, in the guide and then in the window. One field of the process has the keyboard, so
    /// the guide types first, and the window's field then takes it with a real click.
    void typeInto(const Query& query, std::string_view text) {
        const auto at = guide_.where(query);
        guide_.tap(query);
        guide_.type(text);
        clickOnScreen(at);
        window_.idle(500ms);
        for (const char key : text) QTest::keyClick(&window_, key);
        window_.idle(500ms);
    }

    /// From a tap to the first complete frame after it.
    double timedTap(const Query& query) {
        const auto at = guide_.where(query);
        const double seconds = window_.secondsToCompleteFrame([&] { click(at); });
        guide_.tap(query);
        window_.idle(500ms);
        if (navigation_->title() != guide_.title()) throw std::runtime_error("The window missed the tap");
        return seconds;
    }

    /// The median of the keys of `text`. The guide, which moves nothing as it types, is spared them.
    double timedTyping(std::string_view text) {
        std::vector<double> seconds;
        for (const char key : text) {
            seconds.push_back(window_.secondsToCompleteFrame([&] { QTest::keyClick(&window_, key); }));
            window_.idle(200ms);
        }
        return median(seconds);
    }

    /// The median of `repeats` times the same tap, going back after each.
    double timedTaps(const Query& query) {
        std::vector<double> seconds;
        for (int tap = 0; tap < repeats; ++tap) {
            seconds.push_back(timedTap(query));
            goBack();
        }
        return median(seconds);
    }

    void goBack() {
        navigation_->goBack();
        guide_.goBack();
        window_.idle(500ms);
    }

    void click(QPointF at) { QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, at.toPoint()); }

private:
    void clickOnScreen(QPointF at) {
        const auto onScreen = window_.mapToGlobal(at) * window_.devicePixelRatio();
        const QStringList arguments{
            "mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", "1"};
        if (QProcess::execute("xdotool", arguments) != 0) throw std::runtime_error("xdotool failed");
    }

    MeasuredWindow& window_;
    Guide guide_;
    std::shared_ptr<Navigation> navigation_;
};

/// Seconds, or not a number where the step failed, which it tells.
double measured(std::string_view step, const std::function<double()>& measure) {
    try {
        return measure();
    } catch (const std::exception& error) {
        note(std::string(step) + ": " + error.what());
        return std::nan("");
    }
}

struct Timings {
    double keystroke;
    double search;
    double plan;
    double picker;
    double details;
};

/// Each step's median over the rounds; not a number where a round of it failed.
Timings medianOf(const std::vector<Timings>& rounds) {
    const auto step = [&](double Timings::* field) {
        std::vector<double> seconds;
        for (const auto& round : rounds) seconds.push_back(round.*field);
        return std::ranges::any_of(seconds, [](double value) { return std::isnan(value); }) ? std::nan("")
                                                                                            : median(seconds);
    };
    return {step(&Timings::keystroke), step(&Timings::search), step(&Timings::plan), step(&Timings::picker),
        step(&Timings::details)};
}

/// A part of the pages' journey, from a page of its own start, which fills in its fields of the timings.
using Step = std::function<void(MeasuredWindow&, Timings&)>;

void keystroke(MeasuredWindow& window, Timings& timings) {
    Journey journey(window);
    timings.keystroke = measured("keystroke", [&] {
        journey.start("catalog");
        journey.tap(imageNamed("tavloSearch"));
        journey.clickOnScreen("Find a recipe");
        return journey.timedTyping("tomato");
    });
}

/// From the tap on the search button, after the shopper's words, to the results.
void search(MeasuredWindow& window, Timings& timings) {
    Journey journey(window);
    timings.search = measured("search", [&] {
        journey.start("catalog");
        std::vector<double> seconds;
        for (int search = 0; search < repeats; ++search) {
            journey.tap(imageNamed("tavloSearch"));
            journey.typeInto("Find a recipe", "tomato");
            seconds.push_back(journey.timedTap(imageNamed("tavloSearch").nth(1)));
            journey.goBack();
        }
        return median(seconds);
    });
}

/// The picker opens from the plan.
void planAndPicker(MeasuredWindow& window, Timings& timings) {
    Journey journey(window);
    timings.plan = measured("plan", [&] {
        journey.start("catalog");
        journey.tap("Meals on a budget");
        return journey.timedTaps("Plan my meals");
    });
    timings.picker = measured("picker", [&] {
        journey.tap("Plan my meals");
        return journey.timedTaps(Localization::basket().swapProduct().localised());
    });
}

/// Four cards in turn, from the results page.
void details(MeasuredWindow& window, Timings& timings) {
    Journey journey(window);
    timings.details = measured("details", [&] {
        journey.start("results");
        std::vector<double> details;
        for (int opened = 0; opened < detailsOpened; ++opened) {
            const QPointF card(
                phone.width() * (opened % 2 ? 0.75 : 0.25), phone.height() * (opened % 4 < 2 ? 0.37 : 0.7));
            details.push_back(window.secondsToCompleteFrame([&] { journey.click(card); }));
            window.idle(300ms);
            journey.goBack();
        }
        return median(details);
    });
}

struct Sizes {
    Timings few;
    Timings many;
};

/// Each step over the few recipes and then over the many, a round of all of them `rounds` times, so that no more than
/// a step lies between the two sizes of one; a figure is the median of its rounds.
Sizes pageTimings(MeasuredWindow& window, const std::vector<std::filesystem::path>& photos) {
    const std::array<Step, 4> steps{keystroke, search, planAndPicker, details};
    std::vector<Timings> few(rounds), many(rounds);
    for (int round = 0; round < rounds; ++round) {
        note("the pages over 100 recipes and over 10,000 in turn, round " + std::to_string(round + 1));
        for (const auto& step : steps) {
            loadRecipes(fewRecipes, photos);
            step(window, few[std::size_t(round)]);
            loadRecipes(manyRecipes, photos);
            step(window, many[std::size_t(round)]);
        }
    }
    return {medianOf(few), medianOf(many)};
}

/// The CPU seconds of a drag over the results page.
double dragSeconds(MeasuredWindow& window) {
    Journey(window).start("results");
    return dragUp(*window.windowHandle(), {195, 800}, dragSteps, 20, [&] { window.waitForFrame(100ms); });
}

double peerDragSeconds(const QString& peer, const std::filesystem::path& photos) {
    QProcess process;
    process.start(
        peer, {QString::fromStdString(photos.string()), QString::number(manyRecipes), QString::number(dragSteps)});
    if (!process.waitForFinished(300'000) || process.exitCode() != 0) throw std::runtime_error("The peer failed");
    const auto words = QString::fromUtf8(process.readAllStandardOutput()).simplified().split(' ');
    if (words.size() != 2 || words[0] != "cpu_seconds") throw std::runtime_error("The peer gave no figure");
    return words[1].toDouble();
}

int idleFrames(MeasuredWindow& window) {
    Journey(window).start("catalog");
    window.idle(1s);
    const int before = window.framesShown();
    window.idle(10s);
    return window.framesShown() - before;
}

struct Start {
    double seconds;
    double residentMebibytes;
};

/// From the program's start to the catalog's first complete frame, the best of a few, in a new process each time.
Start startOver(const std::filesystem::path& catalogue) {
    Start best{1e9, 0};
    for (int start = 0; start < starts; ++start) {
        QProcess process;
        const auto started = std::chrono::steady_clock::now().time_since_epoch();
        process.start(QCoreApplication::applicationFilePath(), {"--first-frame", QString::fromStdString(catalogue)});
        if (!process.waitForFinished(300'000) || process.exitCode() != 0) {
            throw std::runtime_error("No first frame (" + std::to_string(process.exitStatus()) + ' '
                + std::to_string(process.exitCode()) + "): " + process.readAllStandardError().toStdString());
        }
        const auto words = QString::fromUtf8(process.readAllStandardOutput()).simplified().split(' ');
        const double seconds = double(words.value(0).toLongLong() - std::chrono::nanoseconds(started).count()) * 1e-9;
        if (seconds < best.seconds) best = {seconds, words.value(1).toDouble()};
    }
    return best;
}

/// As the example starts: the catalogue starts loading before the application object, and the window opens at once
/// on the catalog, which loads meanwhile.
class FirstFrame {
public:
    explicit FirstFrame(const std::filesystem::path& catalogue)
        : navigation_((platform::Screen::main().size = Guide::size, launch(startScreens().front()))) {
        tavlo::loadCatalogueInBackground(
            catalogue, [answer = answer_](const tavlo::LoadResult& loaded) { *answer = loaded; });
    }

    int show() {
        MeasuredWindow window;
        window.resize(phone);
        window.show();
        window.setContent(appView(navigation_));
        for (const auto start = std::chrono::steady_clock::now(); !*answer_;) {
            if (std::chrono::steady_clock::now() - start > 120s) throw std::runtime_error("The catalogue never loaded");
            window.idle(1ms);
        }
        if (!**answer_) throw std::runtime_error((*answer_)->error);
        // The frames after the answer show the catalog.
        if (!window.waitForFrame(60s, true)) throw std::runtime_error("The catalog never showed");
        std::cout << std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count() << ' '
                  << residentMebibytes() << '\n';
        return EXIT_SUCCESS;
    }

private:
    std::shared_ptr<Navigation> navigation_;
    std::shared_ptr<std::optional<tavlo::LoadResult>> answer_ = std::make_shared<std::optional<tavlo::LoadResult>>();
};

/// The starts over 100 and over 100,000 recipes.
std::pair<Start, Start> startsOverBoth(
    const platform::test::TemporaryFolder& folder, const std::vector<std::filesystem::path>& photos) {
    // The photos are shared here: a link for each of 100,000 recipes would take longer to make than to start.
    const auto writeCatalogue = [&](int count) {
        const auto file = folder.path() / ("catalogue-" + std::to_string(count) + ".json");
        std::ofstream(file) << tavlo::generatedCatalogue(count,
            [&](int recipe) { return platform::Url::fromFile(photos[std::size_t(recipe) % photos.size()]).string(); });
        return file;
    };
    note("starting over 100 and 100,000 recipes");
    const auto fewStart = startOver(writeCatalogue(fewRecipes));
    return {fewStart, startOver(writeCatalogue(allRecipes))};
}

void printStarts(const Start& fewStart, const Start& allStart) {
    std::cout << std::fixed << std::setprecision(2) << "first_frame_100000_vs_100 "
              << allStart.seconds / fewStart.seconds << '\n'
              << "rss_100000_mib " << allStart.residentMebibytes << '\n'
              << std::setprecision(1) << "first_frame_ms " << fewStart.seconds * 1e3 << " " << allStart.seconds * 1e3
              << '\n';
}

/// Only the figures of the start.
int runStarts(const platform::test::TemporaryFolder& folder) {
    const auto [fewStart, allStart] = startsOverBoth(folder, makePhotos(folder.path()));
    printStarts(fewStart, allStart);
    return EXIT_SUCCESS;
}

struct Drags {
    double kit;
    double peer;
    /// The median of the rounds' kit over peer.
    double ratio;
};

/// Rounds of a drag of the results page, then of the peer's grid in a window of the same size, over 10,000 recipes
/// whose pictures neither has fetched before. The medians of the rounds.
Drags drags(MeasuredWindow& window, const QString& peer, const std::vector<std::filesystem::path>& photos) {
    std::vector<double> kit, peers, ratios;
    for (int round = 1; round <= dragRounds; ++round) {
        note("the drags, round " + std::to_string(round));
        const auto links = photos.at(0).parent_path() / ("drag-" + std::to_string(round));
        loadRecipes(manyRecipes, photos, links);
        kit.push_back(dragSeconds(window));
        window.setContent({});
        peers.push_back(peerDragSeconds(peer, links));
        ratios.push_back(kit.back() / peers.back());
        std::ostringstream took;
        took << std::fixed << std::setprecision(2) << "the kit took " << kit.back() << " s, the peer " << peers.back()
             << " s";
        note(took.str());
    }
    return {median(kit), median(peers), median(ratios)};
}

void showWindow(MeasuredWindow& window) {
    window.resize(phone);
    window.show();
    // Keys go to the active window, which no window manager chooses here.
    window.activateWindow();
    platform::Screen::main().size = Guide::size;
}

/// Only the drags, for a quicker look at them.
int runDrags(const QString& peer, const platform::test::TemporaryFolder& folder) {
    const auto photos = makePhotos(folder.path());
    MeasuredWindow window;
    showWindow(window);
    const auto [drag, peerDrag, dragRatio] = drags(window, peer, photos);
    std::cout << std::fixed << std::setprecision(2) << "window_scroll_vs_qtquick " << dragRatio << '\n'
              << "drag_cpu_seconds " << drag << " " << peerDrag << '\n';
    return EXIT_SUCCESS;
}

int run(const QString& peer, const platform::test::TemporaryFolder& folder) {
    const auto photos = makePhotos(folder.path());
    const auto [fewStart, allStart] = startsOverBoth(folder, photos);

    MeasuredWindow window;
    showWindow(window);

    if (auto loaded = tavlo::loadCatalogue(TAVLO_SAMPLE_CATALOGUE); !loaded) throw std::runtime_error(loaded.error);
    const int idle = idleFrames(window);

    const auto [few, many] = pageTimings(window, photos);
    const auto [drag, peerDrag, dragRatio] = drags(window, peer, photos);

    std::cout << std::fixed << std::setprecision(2) << "keystroke_10000_vs_100 " << many.keystroke / few.keystroke
              << '\n'
              << "search_10000_vs_100 " << many.search / few.search << '\n'
              << "plan_10000_vs_100 " << many.plan / few.plan << '\n'
              << "picker_10000_vs_100 " << many.picker / few.picker << '\n'
              << "open_details_10000_vs_100 " << many.details / few.details << '\n'
              << "first_frame_100000_vs_100 " << allStart.seconds / fewStart.seconds << '\n'
              << "window_scroll_vs_qtquick " << dragRatio << '\n'
              << "rss_100000_mib " << allStart.residentMebibytes << '\n'
              << "idle_frames " << idle << '\n';
    // What the ratios are made of, in milliseconds and CPU seconds.
    std::cout << std::setprecision(1);
    for (const auto& [name, few, many] : {std::tuple{"keystroke", few.keystroke, many.keystroke},
             {"search", few.search, many.search}, {"plan", few.plan, many.plan}, {"picker", few.picker, many.picker},
             {"open_details", few.details, many.details}, {"first_frame", fewStart.seconds, allStart.seconds}}) {
        std::cout << name << "_ms " << few * 1e3 << " " << many * 1e3 << '\n';
    }
    std::cout << std::setprecision(2) << "drag_cpu_seconds " << drag << " " << peerDrag << '\n';
    return EXIT_SUCCESS;
}

} // namespace
} // namespace benchmarks

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::optional<benchmarks::FirstFrame> firstFrame;
    if (arguments.size() == 2 && arguments[0] == "--first-frame") firstFrame.emplace(arguments[1]);
    platform::prepareApplication();
    const QApplication application(argc, argv);
    try {
        if (firstFrame) return firstFrame->show();
        const bool onlyDrags = arguments.size() == 2 && arguments[0] == "--drags";
        if (arguments.size() == 1 || onlyDrags) {
            const platform::test::TemporaryFolder folder;
            try {
                if (onlyDrags) return benchmarks::runDrags(QString::fromStdString(arguments[1]), folder);
                if (arguments[0] == "--starts") return benchmarks::runStarts(folder);
                return benchmarks::run(QString::fromStdString(arguments[0]), folder);
            } catch (const std::exception& error) {
                // Before the folder goes, which takes a while.
                std::cerr << "tavlo-window-bench: " << error.what() << std::endl;
                return EXIT_FAILURE;
            }
        }
        std::cerr << "usage: tavlo-window-bench PEER | --starts | --drags PEER | --first-frame CATALOGUE\n";
    } catch (const std::exception& error) {
        std::cerr << "tavlo-window-bench: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
