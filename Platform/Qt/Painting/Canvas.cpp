/*
 * Fills, copies and blends rows of premultiplied pixels, for the most part four at a time in
 * vector registers. The drawing functions pass a small operation to `combine` or `forEachRow`,
 * which cuts the canvas to the area shared with its sources, so nothing outside either is touched.
 * Channels are widened to 16 bits and multiplied by weights out of 256, which makes the division a
 * shift. Blending relies on no colour channel exceeding its alpha.
 */
#include "Platform/Qt/Painting/Canvas.h"

#include "Platform/Graphics/Geometry.h"

#include <cstring>

namespace platform {
namespace {

/// Four pixels, or a factor of 0 to 255 for each of four, in one vector register.
using Quad [[gnu::vector_size(16)]] = std::uint32_t;
using Channels [[gnu::vector_size(16)]] = std::uint16_t;
using Bytes [[gnu::vector_size(16)]] = std::uint8_t;

Quad repeated(std::uint32_t value) {
    return Quad{value, value, value, value};
}

Quad load(const Pixel* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

Quad load(const std::uint8_t* factors) {
    std::uint32_t packed;
    std::memcpy(&packed, factors, sizeof packed);
    // Zeros are woven in twice, first between the bytes and then between the pairs, so that the
    // factors 5, 6, 7, 8 end up one in each 32-bit lane.
    const auto wider =
        __builtin_shufflevector(Bytes(Quad{packed}), Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    return Quad(__builtin_shufflevector(Channels(wider), Channels{}, 0, 8, 1, 9, 2, 10, 3, 11));
}

/// The channels of four pixels, each times a weight of 0 to 256.
struct Weighted {
    Channels blueAndRed;
    Channels greenAndAlpha;

    Weighted operator+(Weighted other) const {
        // Holds in 16 bits only while the weights of both sides total at most 256: 255 * 256 is
        // 65280.
        return {blueAndRed + other.blueAndRed, greenAndAlpha + other.greenAndAlpha};
    }
    // Division by 256: blue and red move down a byte, while green and alpha already stand where
    // their pixel needs them.
    Quad pixels() const { return Quad(blueAndRed >> 8 | (greenAndAlpha & 0xFF00)); }
};

Weighted weighted(Quad pixels, Quad weights) {
    const auto weight = Channels(weights | weights << 16);
    return {(Channels(pixels) & 0xFF) * weight, (Channels(pixels) >> 8) * weight};
}

Quad scaled(Quad pixels, Quad factors) {
    // Adding 1 lets 255 leave a pixel unchanged, with no division by 255; 200 by 127 gives 200 *
    // 128 / 256 = 100.
    return weighted(pixels, factors + 1).pixels();
}

Quad over(Quad upper, Quad lower) {
    // The inverted alpha is 255 minus alpha. With alpha 128, a lower 200 shrinks to 100, and an
    // upper 128 makes it 228. No channel can pass 255 and spill into the next while both are
    // premultiplied.
    return upper + scaled(lower, ~upper >> 24);
}

/// Replaces each pixel of a row by `operation(pixel, source...)`.
void combine(Pixel* row, int count, auto operation, const auto*... sources) {
    int index = 0;
    for (; index + 4 <= count; index += 4) {
        const Quad result = operation(load(row + index), load(sources + index)...);
        std::memcpy(row + index, &result, sizeof result);
    }
    // The last one to three pixels take the same operation, with one lane in use.
    for (; index < count; ++index) row[index] = operation(Quad{row[index]}, Quad{sources[index]}...)[0];
}

/// Calls `work(row, count, sourceRow...)` for each row that the planes share.
void forEachRow(Canvas canvas, auto work, const auto&... sources) {
    auto area = canvas.area;
    ((area = area.intersection(sources.area)), ...);
    if (area.isEmpty()) return;
    for (int y = area.top; y < area.bottom; ++y)
        work(canvas.at(area.left, y), area.width(), sources.at(area.left, y)...);
}

void combine(Canvas canvas, auto operation, const auto&... sources) {
    const auto work = [&](Pixel* row, int count, const auto*... rows) { combine(row, count, operation, rows...); };
    forEachRow(canvas, work, sources...);
}

void blendRow(Pixel* row, int count, Pixel color) {
    if (qAlpha(color) == 255) {
        std::fill_n(row, count, color);
    } else if (color != 0) {
        combine(row, count, [upper = repeated(color)](Quad lower) { return over(upper, lower); });
    }
}

/// For a mask whose rows are all alike, such as the side of an outline.
Mask withoutEmptyColumns(Mask mask) {
    PixelRect area = mask.area;
    while (!area.isEmpty() && *mask.at(area.left, area.top) == 0) ++area.left;
    while (!area.isEmpty() && *mask.at(area.right - 1, area.top) == 0) --area.right;
    return mask.within(area);
}

} // namespace

std::uint8_t toByte(double share) {
    return std::uint8_t(std::min(nonNegative(share), 1.0) * 255 + 0.5);
}

Pixel toPixel(Color color) {
    const auto [red, green, blue, alpha] = color.components;
    return qPremultiply(qRgba(toByte(red), toByte(green), toByte(blue), toByte(alpha)));
}

void clear(Canvas canvas, Pixel color) {
    forEachRow(canvas, [color](Pixel* row, int count) { std::fill_n(row, count, color); });
}

void copy(Canvas canvas, Sprite source) {
    forEachRow(canvas, [](Pixel* row, int count, const Pixel* from) { std::copy_n(from, count, row); }, source);
}

void blend(Canvas canvas, Pixel color) {
    forEachRow(canvas, [color](Pixel* row, int count) { blendRow(row, count, color); });
}

void blend(Canvas canvas, Pixel color, Mask mask) {
    if (mask.rowStep == 0 && mask.columnStep != 0) mask = withoutEmptyColumns(mask);
    const Quad upper = repeated(color);
    if (mask.columnStep != 0) {
        combine(canvas, [upper](Quad lower, Quad coverage) { return over(scaled(upper, coverage), lower); }, mask);
        return;
    }
    // Here a row has one coverage for all its pixels, so the colour is scaled once, and `blendRow`
    // can fill or skip the row.
    const auto work = [upper](Pixel* row, int count, const std::uint8_t* coverage) {
        blendRow(row, count, scaled(upper, Quad{*coverage})[0]);
    };
    forEachRow(canvas, work, mask);
}

void blend(Canvas canvas, Sprite source) {
    combine(canvas, [](Quad lower, Quad upper) { return over(upper, lower); }, source);
}

void blendTinted(Canvas canvas, Pixel color, Sprite stencil) {
    const Quad upper = repeated(color);
    combine(canvas, [upper](Quad lower, Quad shape) { return over(scaled(upper, shape >> 24), lower); }, stencil);
}

void restore(Canvas canvas, Sprite backdrop, Mask mask) {
    const auto mixed = [](Quad now, Quad before, Quad kept) {
        // Stretches 0 to 255 onto 0 to 256, so both ends are exact: 127 stays, 128 becomes 129,
        // 255 becomes 256.
        const Quad weight = kept + (kept >> 7);
        return (weighted(now, weight) + weighted(before, 256 - weight)).pixels();
    };
    combine(canvas, mixed, backdrop, mask);
}

void brighten(Canvas canvas, double amount) {
    // Negative amounts darken: -0.2 gives a step of -51. At alpha 128 that is -25, and the clamp
    // to alpha keeps the pixel premultiplied.
    const int step = toByte(amount) - toByte(-amount);
    forEachRow(canvas, [step](Pixel* row, int count) {
        std::transform(row, row + count, row, [step](Pixel pixel) {
            const int alpha = qAlpha(pixel);
            const auto lit = [&](int component) { return std::clamp(component + step * alpha / 255, 0, alpha); };
            return qRgba(lit(qRed(pixel)), lit(qGreen(pixel)), lit(qBlue(pixel)), alpha);
        });
    });
}

} // namespace platform
