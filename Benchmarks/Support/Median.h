#pragma once

#include <algorithm>
#include <vector>

namespace benchmarks {

/// The middle one, or the higher of the two in the middle.
inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

} // namespace benchmarks
