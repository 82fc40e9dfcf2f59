#include "Benchmarks/PageFigures.h"

#include "Benchmarks/Support/FrameTiming.h"
#include "Benchmarks/Support/LongRecipe.h"
#include "Benchmarks/Support/Median.h"
#include "Benchmarks/Support/Photos.h"
#include "Example/App/App.h"
#include "Example/Features/Details.h"
#include "Example/Features/Results.h"
#include "Tests/Support/TemporaryFolder.h"
#include "tavlocore/Core.h"

#include <algorithm>
#include <iomanip>

namespace benchmarks {
namespace {

using namespace example;
constexpr int manyRecipes = 10'000;
constexpr int fewRecipes = 100;
/// Fewer than the few recipes fill.
constexpr int scrolledFrames = 600;
/// The scrolls are timed over each size in turn this many times, so that a change of the machine's load between the
/// two sizes does not pass for growth.
constexpr int rounds = 3;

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

    /// The median frame, in seconds.
    double scroll() {
        FrameTiming timing(host);
        timing.measureScrolling(scrolledFrames);
        return timing.secondsAt(0.5);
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

} // namespace

void writePageFigures(std::ostream& out) {
    const platform::test::TemporaryFolder folder;
    const auto photos = makePhotos(folder.path());

    const double longDetails = openLongRecipeSeconds(5'000) / openLongRecipeSeconds(50);

    std::vector<double> few, many;
    for (int round = 0; round < rounds; ++round) {
        loadRecipes(fewRecipes, photos);
        few.push_back(App(resultsPage).scroll());
        loadRecipes(manyRecipes, photos);
        App app(resultsPage);
        app.skimTo(manyRecipes / 2, manyRecipes);
        many.push_back(app.scroll());
    }

    out << std::fixed << std::setprecision(2) << "scroll_10000_vs_100 " << median(many) / median(few) << '\n'
        << "open_details_5000_vs_50 " << longDetails << '\n';
}

} // namespace benchmarks
