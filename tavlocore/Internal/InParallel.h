#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace tavlo {

/// How many threads share work out: most of the machine's cores, leaving some to the main thread and the display,
/// which a catalogue read while the window opens would otherwise slow.
inline std::size_t workers() {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return cores - cores / 4;
}

/// Calls `work` once with each index below `count`, on as many of the `workers` as there are runs of `run` indices,
/// and returns when all calls have. Each thread calls `prepare` before its first run. Neither may throw.
template <class Work, class Prepare = void (*)()>
void inParallel(std::size_t count, std::size_t run, const Work& work, const Prepare& prepare = [] {}) {
    const std::size_t runs = (count + run - 1) / run;
    std::atomic<std::size_t> next = 0;
    const auto takeRuns = [&] {
        prepare();
        for (std::size_t taken = next++; taken < runs; taken = next++) {
            for (std::size_t index = taken * run; index < std::min(count, (taken + 1) * run); ++index) work(index);
        }
    };
    std::vector<std::jthread> helpers;
    try {
        while (helpers.size() + 1 < std::min(runs, workers())) helpers.emplace_back(takeRuns);
    } catch (const std::system_error&) {
        // Fewer threads do the same work.
    }
    takeRuns();
}

} // namespace tavlo
