/*
 * Fills, copies and blends premultiplied pixels in place. The public functions go through
 * `forEachRow`, which clips the planes to their common area and hands out matching rows. Those
 * that mix pixels mostly use `combine`, which applies one operation to eight pixels at a time and
 * then to the leftovers singly. The blends are built from `scaled` and `over`, in integer
 * arithmetic that keeps every channel within its byte.
 */
#include "Platform/Qt/Painting/Raster.h"

#include "Platform/Graphics/Geometry.h"
#include "Platform/Qt/Painting/PixelLoop.h"

#include <cmath>
#include <cstring>

namespace platform::painting {
namespace {

// `load` for factors writes out eight lanes by hand, so it has to change along with this number.
constexpr int batchSize = 8;
/// Eight pixels, or a factor of 0 to 255 for each of eight, to be worked on at once.
using Batch [[gnu::vector_size(4 * batchSize)]] = std::uint32_t;
using Channels [[gnu::vector_size(4 * batchSize)]] = std::uint16_t;

Batch repeated(std::uint32_t value) {
    return Batch{} + value;
}

Batch load(const Pixel* pixels) {
    Batch batch;
    std::memcpy(&batch, pixels, sizeof batch);
    return batch;
}

Batch load(const std::uint8_t* factors) {
    std::uint32_t words[2];
    std::memcpy(words, factors, sizeof words);
    const auto [low, high] = words;
    // Each lane shifts its own byte down and masks off the rest. Factors 10, 20, 30, 40 load as
    // 0x281E140A, and the second lane shifts that by 8 to get 0x14, which is 20. This relies on
    // little-endian order.
    return Batch{low, low, low, low, high, high, high, high} >> Batch{0, 8, 16, 24, 0, 8, 16, 24} & 0xFF;
}

/// The channels of a batch, each times a weight of 0 to 256.
struct Weighted {
    // Each channel has 16 bits, and 255 * 256 = 65280 just fits. Sums fit only if the weights
    // added together come to no more than 256.
    Channels blueAndRed;
    Channels greenAndAlpha;

    Weighted operator+(Weighted other) const {
        return {blueAndRed + other.blueAndRed, greenAndAlpha + other.greenAndAlpha};
    }
    Batch pixels() const { return Batch(blueAndRed >> 8 | (greenAndAlpha & 0xFF00)); }
};

Weighted weighted(Batch pixels, Batch weights) {
    const auto weight = Channels(weights | weights << 16);
    return {(Channels(pixels) & 0xFF) * weight, (Channels(pixels) >> 8) * weight};
}

// Adding 1 makes a factor of 255 a weight of 256, which changes nothing, while a factor of 0 still
// gives 0, as 255 * 1 >> 8 is 0. A channel of 200 with a factor of 128 becomes 200 * 129 >> 8 =
// 100.
Batch scaled(Batch pixels, Batch factors) {
    return weighted(pixels, factors + 1).pixels();
}

// `~upper >> 24` is 255 less the alpha of `upper`. The plain addition cannot carry into the next
// channel as long as both are premultiplied: alpha 128 over 255 gives 128 + (255 * 128 >> 8) =
// 255.
Batch over(Batch upper, Batch lower) {
    return upper + scaled(lower, ~upper >> 24);
}

/// Replaces each pixel of a row by `operation(pixel, source...)`.
void combine(Pixel* row, int count, auto operation, const auto*... sources) {
    int index = 0;
    for (; index + batchSize <= count; index += batchSize) {
        const Batch result = operation(load(row + index), load(sources + index)...);
        std::memcpy(row + index, &result, sizeof result);
    }
    // A row of 19 pixels leaves three for this loop. Each goes through the same operation in the
    // first lane, so nothing past the end of the row is read or written.
    for (; index < count; ++index) row[index] = operation(Batch{row[index]}, Batch{sources[index]}...)[0];
}

/// Calls `work(row, count, sourceRow...)` for each row that the planes share.
PLATFORM_PIXEL_LOOP void forEachRow(Raster raster, auto work, const auto&... sources) {
    auto area = raster.area;
    ((area = area.intersection(sources.area)), ...);
    if (area.isEmpty()) return;
    for (int y = area.top; y < area.bottom; ++y)
        work(raster.at(area.left, y), area.width(), sources.at(area.left, y)...);
}

void combine(Raster raster, auto operation, const auto&... sources) {
    const auto work = [&](Pixel* row, int count, const auto*... rows) { combine(row, count, operation, rows...); };
    forEachRow(raster, work, sources...);
}

// Both shortcuts give what `over` would: an opaque colour leaves nothing of the row, and a colour
// of 0 leaves it unchanged.
void blendRow(Pixel* row, int count, Pixel color) {
    if (qAlpha(color) == 255) {
        std::fill_n(row, count, color);
    } else if (color != 0) {
        combine(row, count, [upper = repeated(color)](Batch lower) { return over(upper, lower); });
    }
}

/// For a mask whose rows are all alike, such as the side of an outline.
Mask withoutEmptyColumns(Mask mask) {
    // Only the first row is read, so the mask must have a row step of 0. A mask without any
    // coverage ends up with an empty area, and nothing is painted.
    PixelRect area = mask.area;
    while (!area.isEmpty() && *mask.at(area.left, area.top) == 0) ++area.left;
    while (!area.isEmpty() && *mask.at(area.right - 1, area.top) == 0) --area.right;
    return mask.within(area);
}

} // namespace

std::uint8_t toByte(double share) {
    return std::uint8_t(std::lround(std::min(nonNegative(share), 1.0) * 255));
}

Pixel toPixel(Color color) {
    const auto [red, green, blue, alpha] = color.components;
    return qPremultiply(qRgba(toByte(red), toByte(green), toByte(blue), toByte(alpha)));
}

void clear(Raster raster, Pixel color) {
    forEachRow(raster, [color](Pixel* row, int count) { std::fill_n(row, count, color); });
}

void copy(Raster raster, Sprite source) {
    forEachRow(raster, [](Pixel* row, int count, const Pixel* from) { std::copy_n(from, count, row); }, source);
}

void blend(Raster raster, Pixel color) {
    forEachRow(raster, [color](Pixel* row, int count) { blendRow(row, count, color); });
}

void blend(Raster raster, Pixel color, Mask mask) {
    if (mask.rowStep == 0 && mask.columnStep != 0) mask = withoutEmptyColumns(mask);
    const Batch upper = repeated(color);
    if (mask.columnStep != 0) {
        combine(raster, [upper](Batch lower, Batch coverage) { return over(scaled(upper, coverage), lower); }, mask);
        return;
    }
    // With a column step of 0 one coverage value serves the whole row, so the colour is scaled
    // once and `blendRow` can take its shortcuts.
    const auto work = [upper](Pixel* row, int count, const std::uint8_t* coverage) {
        blendRow(row, count, scaled(upper, Batch{*coverage})[0]);
    };
    forEachRow(raster, work, mask);
}

void blend(Raster raster, Sprite source) {
    combine(raster, [](Batch lower, Batch upper) { return over(upper, lower); }, source);
}

void blendTinted(Raster raster, Pixel color, Sprite stencil) {
    const Batch upper = repeated(color);
    combine(raster, [upper](Batch lower, Batch shape) { return over(scaled(upper, shape >> 24), lower); }, stencil);
}

void restore(Raster raster, Sprite backdrop, Mask mask) {
    const auto mixed = [](Batch now, Batch before, Batch kept) {
        // Stretches 0 to 255 into 0 to 256, so that full coverage keeps the pixel exactly and none
        // restores the backdrop exactly. At 128 the weight is 129: 200 now and 100 before give
        // (25800 + 12700 + 128) >> 8 = 150.
        const Batch weight = kept + (kept >> 7);
        const Weighted half{Channels{} + 128, Channels{} + 128};
        return (weighted(now, weight) + weighted(before, 256 - weight) + half).pixels();
    };
    combine(raster, mixed, backdrop, mask);
}

void brighten(Raster raster, double amount) {
    // One of the two terms is 0, depending on the sign, so the step runs from -255 to 255.
    const int step = toByte(amount) - toByte(-amount);
    forEachRow(raster, [step](Pixel* row, int count) {
        std::transform(row, row + count, row, [step](Pixel pixel) {
            const int alpha = qAlpha(pixel);
            // The step shrinks with alpha, and the result is held at or below alpha to stay
            // premultiplied. For a step of 51 and an alpha of 128, 25 is added, and a component of
            // 120 stops at 128.
            const auto lit = [&](int component) { return std::clamp(component + step * alpha / 255, 0, alpha); };
            return qRgba(lit(qRed(pixel)), lit(qGreen(pixel)), lit(qBlue(pixel)), alpha);
        });
    });
}

} // namespace platform::painting
