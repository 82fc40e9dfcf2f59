#include "Benchmarks/PageFigures.h"

#include "Benchmarks/Support/FrameTiming.h"
#include "Benchmarks/Support/LongRecipe.h"
#include "Benchmarks/Support/Photos.h"
#include "Example/App/App.h"
#include "Example/Features/Details.h"
#include "Example/Features/Results.h"
#include "Tests/Support/TemporaryFolder.h"
#include "tavlocore/Core.h"

#include <algorithm>
#include <array>
#include <iomanip>

namespace benchmarks {
namespace {

using namespace example;
constexpr int manyRecipes = 10'000;
constexpr int fewRecipes = 100;
/// Fewer than the few recipes fill.
constexpr int scrolledFrames = 600;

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
    std::array<double, 5> seconds{};
    for (auto& opening : seconds) opening = openLongRecipeOnce(lines);
    std::ranges::nth_element(seconds, seconds.begin() + seconds.size() / 2);
    return seconds[seconds.size() / 2];
}

} // namespace

void writePageFigures(std::ostream& out) {
    const platform::test::TemporaryFolder folder;
    const auto photos = makePhotos(folder.path());

    const double longDetails = openLongRecipeSeconds(5'000) / openLongRecipeSeconds(50);

    loadRecipes(fewRecipes, photos);
    const double few = App(resultsPage).scroll();
    loadRecipes(manyRecipes, photos);
    App many(resultsPage);
    many.skimTo(manyRecipes / 2, manyRecipes);
    const double manyScroll = many.scroll();

    out << std::fixed << std::setprecision(2) << "scroll_10000_vs_100 " << manyScroll / few << '\n'
        << "open_details_5000_vs_50 " << longDetails << '\n';
}

} // namespace benchmarks
