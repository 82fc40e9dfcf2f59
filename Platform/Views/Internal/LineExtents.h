#pragma once

#include "Platform/Graphics/Geometry.h"

#include <cmath>
#include <vector>

namespace platform {

/// Where the lines of a lazy container lie along its axis. Lines not yet measured count as the average of the others.
/// A line's pitch is its length and the spacing after it.
class LineExtents {
public:
    std::size_t count() const { return count_; }

    void setCount(std::size_t count) {
        count_ = count;
        ends_.resize(std::min(ends_.size(), count));
    }

    void setPitch(std::size_t line, double pitch) {
        while (ends_.size() <= line) ends_.push_back(start(ends_.size() + 1));
        const double growth = pitch - (ends_[line] - start(line));
        if (std::abs(growth) < 1e-7) return;
        for (auto later = line; later < ends_.size(); ++later) ends_[later] += growth;
    }

    /// `line` may be `count()`, for the end of the last one.
    double start(std::size_t line) const {
        if (line == 0 || ends_.empty()) return 0;
        return line <= ends_.size() ? ends_[line - 1] : ends_.back() * double(line) / double(ends_.size());
    }

    /// The first line that ends after `position`; `count()` when none does.
    std::size_t lineAt(double position) const {
        std::size_t low = 0;
        for (auto high = count_; low < high;) {
            const auto middle = low + (high - low) / 2;
            if (start(middle + 1) < position)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    }

private:
    std::size_t count_ = 0;
    std::vector<double> ends_;
};

} // namespace platform
