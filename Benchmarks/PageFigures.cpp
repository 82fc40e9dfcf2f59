#include "Benchmarks/PageFigures.h"

#include "Benchmarks/Child.h"
#include "Benchmarks/Support/FrameTiming.h"
#include "Benchmarks/Support/LongRecipe.h"
#include "Benchmarks/Support/Median.h"
#include "Benchmarks/Support/Photos.h"
#include "Example/App/App.h"
#include "Example/Features/Details.h"
#include "Example/Features/Results.h"
#include "Platform/Foundation/UrlSession.h"
#include "Tests/Support/TemporaryFolder.h"
#include "tavlocore/Core.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iomanip>
#include <sched.h>

namespace benchmarks {
namespace {

using namespace example;
constexpr int manyRecipes = 10'000;
constexpr int fewRecipes = 100;
/// The few recipes fill 693 such frames.
constexpr std::size_t scrolledFrames = 600;
/// Enough that most frames follow one of their own, as they would on a screen.
constexpr int framesInTurn = 10;

void require(const LoadResult& loaded) {
    if (!loaded) throw std::runtime_error(loaded.error);
}

/// The app on a phone's screen.
struct App {
    OffscreenHost host{{}, phone};
    std::shared_ptr<Navigation> navigation = launch(startScreens().front());

    App() { show(); }

    explicit App(const PageBuilder& page) {
        navigation->top().push(page);
        show();
    }

    void show() {
        host.show(appView(navigation));
        host.settle();
        host.paintFrame();
    }

    /// Skims until a card whose picture belongs to recipe `number` of `count`, or a later one, is on screen.
    void skimTo(int number, int count) {
        const auto prefix = '/' + std::to_string(count) + '-';
        const auto isThere = [&](const std::string& name) {
            const auto start = name.rfind(prefix);
            return start != std::string::npos && std::stoi(name.substr(start + prefix.size())) >= number;
        };
        for (int screens = 0; std::ranges::none_of(host.imageNames(), isThere); ++screens) {
            if (screens > count) throw std::runtime_error("The results never reach recipe " + std::to_string(number));
            skim(host);
        }
    }
};

/// From the push of the long recipe's details until they have nothing more to build, on a catalogue loaded afresh.
double openLongRecipeOnce(int lines) {
    require(loadCatalogueText(catalogueWithLongRecipe(fewRecipes, lines)));
    App app;
    FrameTiming timing(app.host);
    timing.measure([&] {
        app.navigation->top().push(recipeDetailsPage, std::string(longRecipeId));
        app.host.flush();
        app.host.paintFrame();
    });
    if (!app.host.shows(Localization::recipeDetails().cooking().localised())) throw std::runtime_error("No details");
    return timing.secondsAt(0.5);
}

/// The median of several openings, since the first of a process also loads fonts and fills caches.
double openLongRecipeSeconds(int lines) {
    std::vector<double> seconds;
    for (int opening = 0; opening < 5; ++opening) seconds.push_back(openLongRecipeOnce(lines));
    return median(seconds);
}

/// Keeps the calling thread on one processor.
void runOn(int processor) {
    cpu_set_t processors;
    CPU_ZERO(&processors);
    CPU_SET(processor, &processors);
    if (sched_setaffinity(0, sizeof processors, &processors) != 0) {
        throw std::runtime_error("Cannot run on CPU " + std::to_string(processor) + ": " + std::strerror(errno));
    }
}

double secondsIn(const std::string& answer) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), seconds);
    if (error != std::errc() || end != answer.data() + answer.size()) throw std::runtime_error("Not a time: " + answer);
    return seconds;
}

/// The median frame over the many recipes against the median over the few. As the catalogue is the process's, each
/// size is scrolled by a child of its own. They take a few frames each in turn, so that a change in the machine's
/// speed hits both alike, and on one processor, whose caches and neighbours they then share.
double scrollGrowth() {
    const auto childOver = [](int count) { return Child({std::string(scrollArgument), std::to_string(count)}); };
    auto few = childOver(fewRecipes), many = childOver(manyRecipes);
    for (auto* child : {&few, &many}) {
        if (const auto line = child->readLine(); line != "ready") throw std::runtime_error("Not ready: " + line);
    }
    const auto processor = std::to_string(sched_getcpu());
    std::vector<double> fewSeconds, manySeconds;
    const auto take = [&](Child& child, std::vector<double>& seconds) {
        for (int frame = 0; frame < framesInTurn; ++frame) seconds.push_back(secondsIn(child.ask(processor)));
    };
    while (fewSeconds.size() < scrolledFrames) {
        take(few, fewSeconds);
        take(many, manySeconds);
    }
    few.finish();
    many.finish();
    return median(manySeconds) / median(fewSeconds);
}

} // namespace

int serveScrolling(int count) {
    Orders orders;
    const platform::test::TemporaryFolder folder;
    loadRecipes(count, makePhotos(folder.path()));
    App app(resultsPage);
    // The few are scrolled from the top, as they would not last the frames from their middle.
    if (count > fewRecipes) app.skimTo(count / 2, count);
    FrameTiming timing(app.host);
    orders.answer("ready");
    while (const auto processor = orders.next()) {
        runOn(std::stoi(*processor));
        const double seconds = timing.measureScrollFrame();
        // The pictures that the frame asked for are decoded before the other child's frame begins.
        platform::UrlSession::shared().waitUntilIdle(phone.pictureWait);
        std::array<char, 32> text{};
        orders.answer({text.data(), std::to_chars(text.begin(), text.end(), seconds).ptr});
    }
    return EXIT_SUCCESS;
}

void writePageFigures(std::ostream& out) {
    const double longDetails = openLongRecipeSeconds(5'000) / openLongRecipeSeconds(50);
    const double scroll = scrollGrowth();
    out << std::fixed << std::setprecision(2) << "scroll_10000_vs_100 " << scroll << '\n'
        << "open_details_5000_vs_50 " << longDetails << '\n';
}

} // namespace benchmarks
