/*
 * Draws a blurred shadow in one colour from the alpha of some content. The content must hold the
 * pixels that casters names; paint averages their alphas three times along each axis, and each
 * pass uses up part of the margin that casters added, until a mask of exactly the raster's size is
 * left to blend.
 */
#include "Platform/Qt/Painting/Shadow.h"

#include "Platform/Graphics/Geometry.h"

#include <vector>

namespace platform::painting {
namespace {

constexpr int boxCount = 3;
/// Keeps a box's sum within 16 bits.
constexpr double largestBoxRadius = 100;

struct Alphas {
    int width;
    int height;
    std::vector<std::uint8_t> values = std::vector<std::uint8_t>(std::size_t(width) * height);

    std::uint8_t* row(int y) { return values.data() + std::size_t(y) * width; }
};

Alphas transposed(Alphas source) {
    const int width = source.width;
    const int height = source.height;
    Alphas result{height, width};
    for (int x = 0; x < width; ++x) {
        std::uint8_t* const row = result.row(x);
        const std::uint8_t* const column = source.values.data() + x;
        for (int y = 0; y < height; ++y) row[y] = column[std::size_t(y) * width];
    }
    return result;
}

/// The mean of each `2 * radius + 1` rows; so the result has `2 * radius` rows fewer.
Alphas averagedDownwards(Alphas source, int radius) {
    const int width = source.width;
    const int span = 2 * radius + 1;
    const auto reciprocal = std::uint16_t(65535 / span);
    Alphas result{width, source.height - 2 * radius};
    // Starting at `radius + 1` rounds the mean and helps to make up for the reciprocal being cut
    // to a whole number. For radius 1 and rows of 255, (2 + 765) * 21845 >> 16 gives 255 again.
    std::vector<std::uint16_t> sums(width, std::uint16_t(radius + 1));
    std::uint16_t* __restrict const sum = sums.data();
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* const entering = source.row(y);
        for (int x = 0; x < width; ++x) sum[x] += entering[x];
        // The first mean needs `2 * radius + 1` rows in the sum.
        if (y < 2 * radius) continue;

        const std::uint8_t* const leaving = source.row(y - 2 * radius);
        std::uint8_t* __restrict const mean = result.row(y - 2 * radius);
        for (int x = 0; x < width; ++x) {
            mean[x] = std::uint8_t(std::uint32_t(sum[x]) * reciprocal >> 16);
            sum[x] -= leaving[x];
        }
    }
    return result;
}

} // namespace

// A radius of 12 gives boxes of radius 8, which together reach 24 pixels. Below 1.5 the box radius
// is 0, and paint skips the blur.
Shadow::Shadow(Pixel color, double radius, PixelOffset offset)
    : color_(color)
    , boxRadius_(int(std::min(nonNegative(radius) * 2 / boxCount, largestBoxRadius)))
    , offset_(offset) {}

PixelRect Shadow::casters(PixelRect area) const {
    return area.movedBy({-offset_.x, -offset_.y}).grownBy(boxCount * boxRadius_);
}

void Shadow::paint(Raster raster, Sprite content) const {
    const PixelRect area = casters(raster.area);
    Alphas alphas{area.width(), area.height()};
    for (int y = 0; y < area.height(); ++y) {
        const Pixel* const row = content.at(area.left, area.top + y);
        std::transform(row, row + area.width(), alphas.row(y), [](Pixel pixel) { return qAlpha(pixel); });
    }
    // Averaging works downwards only, so each turn ends by transposing; the second transposition
    // also sets the mask upright again.
    for (int axis = 0; axis < 2 && boxRadius_ > 0; ++axis) {
        for (int box = 0; box < boxCount; ++box) alphas = averagedDownwards(std::move(alphas), boxRadius_);
        alphas = transposed(std::move(alphas));
    }
    // Placing the mask at the raster's area, not at that of the casters, is what applies the
    // offset.
    blend(raster, color_, Mask{alphas.values.data(), raster.area, alphas.width});
}

} // namespace platform::painting
