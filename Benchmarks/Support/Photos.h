#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace benchmarks {

/// The sample's drawings as bitmaps, which is what a retailer serves, at the largest size that the platform keeps.
std::vector<std::filesystem::path> makePhotos(const std::filesystem::path& folder);

/// The JSON of `count` generated recipes, each with a picture address of its own: `<count>-<recipe>.png` in `links`,
/// a link to one of the photos.
std::string recipesWithPhotos(
    int count, const std::vector<std::filesystem::path>& photos, const std::filesystem::path& links);
void loadRecipes(int count, const std::vector<std::filesystem::path>& photos, const std::filesystem::path& links);
/// With the links beside the photos.
void loadRecipes(int count, const std::vector<std::filesystem::path>& photos);

} // namespace benchmarks
