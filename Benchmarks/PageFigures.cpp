#include "Benchmarks/PageFigures.h"

#include "Benchmarks/Support/FrameTiming.h"
#include "Benchmarks/Support/GeneratedCatalogue.h"
#include "Example/App/App.h"
#include "Example/Features/Results.h"
#include "Tests/Support/TemporaryFolder.h"
#include "tavlocore/Core.h"

#include <fstream>
#include <iomanip>
#include <unistd.h>

namespace benchmarks {
namespace {

using namespace example;
namespace fs = std::filesystem;

constexpr int manyRecipes = 10'000;
constexpr int fewRecipes = 100;
/// Fewer than the few recipes fill.
constexpr int scrolledFrames = 600;
constexpr int detailsOpened = 30;

void require(const LoadResult& loaded) {
    if (!loaded) throw std::runtime_error(loaded.error);
}

/// The sample's drawings as bitmaps, which is what a retailer serves, at the largest size that the platform keeps.
std::vector<fs::path> makePhotos(const fs::path& folder) {
    const auto drawings = fs::path(TAVLO_SAMPLE_CATALOGUE).replace_filename("pictures/recipes");
    std::vector<fs::path> photos;
    for (const fs::path& drawing : fs::directory_iterator(drawings)) {
        OffscreenHost host(Image(Picture::fromFile(drawing)).resizable() | scaledToFill(), {.size = {675, 675}});
        host.savePng(photos.emplace_back(folder / drawing.filename().replace_extension("png")));
    }
    return photos;
}

/// Each recipe has a picture address of its own, a link to one of the photos.
void loadRecipes(int count, const std::vector<fs::path>& photos) {
    require(loadCatalogueText(generatedCatalogue(count, [&](int recipe) {
        const auto& photo = photos[std::size_t(recipe) % photos.size()];
        const auto link = photo.parent_path() / (std::to_string(count) + '-' + std::to_string(recipe) + ".png");
        fs::create_symlink(photo, link);
        return Url::fromFile(link).string();
    })));
}

struct ScrollFigures {
    double median;
    double p99;
    double copyMicroseconds;
};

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

    int idleFrames() { return framesDrawn(host, Seconds(10)); }

    ScrollFigures scroll() {
        FrameTiming timing(host);
        timing.measureScrolling(scrolledFrames);
        return {timing.copiesAt(0.5), timing.copiesAt(0.99), timing.copyMicroseconds()};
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

double residentMebibytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// From a tap on a card until its details have nothing more to build, a different recipe each time.
double openDetailsCopies() {
    App app(resultsPage);
    auto& host = app.host;
    const auto priceTop = [&](std::size_t card) {
        return host.frame(Query(Localization::myMeals().perPerson().localised()).nth(card)).minY();
    };
    const double rowPitch = priceTop(2) - priceTop(0);
    FrameTiming timing(host);
    for (int opened = 0; opened < detailsOpened; ++opened) {
        const Point card{phone.size.width * (opened % 2 ? 0.75 : 0.25), phone.size.height * 0.37};
        timing.measure([&] {
            host.pointerDown(card);
            host.pointerUp(card);
            while (host.hasChanges()) {
                host.buildFrame();
                host.paintFrame();
            }
        });
        if (!host.shows(Localization::recipeDetails().cooking().localised())) throw std::runtime_error("No details");
        host.settle();
        app.navigation->goBack();
        host.settle();
        if (opened % 2) host.wheel(card, {0, -rowPitch}, true);
        host.settle();
        host.paintFrame();
    }
    return timing.copiesAt(0.5);
}

} // namespace

void writePageFigures(std::ostream& out) {
    const platform::test::TemporaryFolder folder;
    const auto photos = makePhotos(folder.path());

    require(loadCatalogue(TAVLO_SAMPLE_CATALOGUE));
    const double openDetails = openDetailsCopies();
    const int idleFrames = App().idleFrames();

    loadRecipes(fewRecipes, photos);
    const auto few = App(resultsPage).scroll();

    loadRecipes(manyRecipes, photos);
    App app(resultsPage);
    app.skimTo(200, manyRecipes);
    const double residentAtFirst = residentMebibytes();
    app.skimTo(manyRecipes / 2, manyRecipes);
    const auto many = app.scroll();
    app.skimTo(manyRecipes - 1, manyRecipes);
    const double growth = residentMebibytes() - residentAtFirst;

    out << std::fixed << std::setprecision(2) << "copy_microseconds " << many.copyMicroseconds << '\n'
        << "scroll_median_copies " << many.median << '\n'
        << "scroll_p99_copies " << many.p99 << '\n'
        << "scroll_10000_vs_100 " << many.median / few.median << '\n'
        << "open_details_copies " << openDetails << '\n'
        << "rss_growth_mib " << growth << '\n'
        << "idle_frames " << idleFrames << '\n';
}

} // namespace benchmarks
