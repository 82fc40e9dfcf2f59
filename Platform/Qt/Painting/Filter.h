#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform::painting {

/// The sum of a filter's weights for one pixel.
inline constexpr int wholeWeight = 256;
inline constexpr std::uint16_t halfWeight = wholeWeight / 2;
/// Up to this reduction, mixing the two nearest pixels misses none, and is sharper than averaging.
inline constexpr double mildReduction = 1.5;

/// For each pixel of a stretch of the result, the weights of `taps` neighbouring source pixels, shaped like a tent.
struct Filter {
    Filter(int sourceLength, int length, int start, int count) {
        const double step = double(sourceLength) / length;
        const double radius = step <= mildReduction ? 1 : step;
        taps = std::min(int(std::ceil(2 * radius)), sourceLength);
        firsts.resize(count);
        weights.resize(std::size_t(count) * taps);

        for (int index = 0; index < count; ++index) {
            const double center = (std::min(start + index, length - 1) + 0.5) * step - 0.5;
            const int first = firsts[index] = std::clamp(int(center - radius + 1), 0, sourceLength - taps);
            const auto tent = [&](int tap) { return std::max(0.0, radius - std::abs(first + tap - center)); };
            double total = 0;
            for (int tap = 0; tap < taps; ++tap) total += tent(tap);

            // Rounding the running sum makes the weights add up exactly.
            const double factor = wholeWeight / total;
            double sum = 0.5;
            for (int tap = 0; tap < taps; ++tap) {
                const int before = int(sum);
                sum += tent(tap) * factor;
                weights[index * taps + tap] = std::uint16_t(int(sum) - before);
            }
        }
    }

    int taps;
    std::vector<int> firsts;
    std::vector<std::uint16_t> weights;
};

} // namespace platform::painting
