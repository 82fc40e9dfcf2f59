/*
 * Draws the sample's pictures into PNG files and builds catalogues whose recipes point at them
 * through symbolic links. The sorted list from makePhotos feeds recipesWithPhotos, and loadRecipes
 * hands the resulting text to the loader. A few bitmaps thus serve many distinct addresses.
 */
#include "Benchmarks/Support/Photos.h"

#include "Benchmarks/Support/GeneratedCatalogue.h"
#include "Platform/Hosting/OffscreenHost.h"
#include "Platform/UI.h"
#include "tavlocore/Core.h"

namespace benchmarks {

using namespace platform;
namespace fs = std::filesystem;

std::vector<fs::path> makePhotos(const fs::path& folder) {
    const auto drawings = fs::path(TAVLO_SAMPLE_CATALOGUE).replace_filename("pictures/recipes");
    std::vector<fs::path> photos;
    for (const fs::path& drawing : fs::directory_iterator(drawings)) {
        OffscreenHost host(Image(Picture::fromFile(drawing)).resizable() | scaledToFill(), {.size = {675, 675}});
        host.savePng(photos.emplace_back(folder / drawing.filename().replace_extension("png")));
    }
    // Directory order is unspecified and recipes pick photos by index, so sorting keeps the
    // pairing the same between runs.
    std::ranges::sort(photos);
    return photos;
}

std::string recipesWithPhotos(int count, const std::vector<fs::path>& photos, const fs::path& links) {
    fs::create_directories(links);
    return tavlo::generatedCatalogue(count, [&](int recipe) {
        // With 3 photos, recipe 7 takes index 1; the list must not be empty.
        const auto& photo = photos[std::size_t(recipe) % photos.size()];
        const auto link = links / (std::to_string(count) + '-' + std::to_string(recipe) + ".png");
        // Looks at the link itself, without following it, as creating one over an existing name
        // throws.
        if (!fs::exists(fs::symlink_status(link))) fs::create_symlink(photo, link);
        return Url::fromFile(link).string();
    });
}

void loadRecipes(int count, const std::vector<fs::path>& photos, const fs::path& links) {
    const auto loaded = tavlo::loadCatalogueText(recipesWithPhotos(count, photos, links));
    if (!loaded) throw std::runtime_error(loaded.error);
}

void loadRecipes(int count, const std::vector<fs::path>& photos) {
    loadRecipes(count, photos, photos.at(0).parent_path());
}

} // namespace benchmarks
