#pragma once

#include "Platform/Foundation/MainQueue.h"
#include "tavlocore/Export.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tavlo {

/// True when the catalogue was loaded.
struct [[nodiscard]] LoadResult {
    /// Names the file and the place in it.
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

/// Starts a new session over the catalogue in `file` (see Docs/catalogue.md). A refused file changes nothing.
TAVLO_API LoadResult loadCatalogue(const std::filesystem::path& file);

/// The same for a catalogue in memory. `file` names it in messages, and its addresses are relative to that path.
TAVLO_API LoadResult loadCatalogueText(std::string_view json, const std::filesystem::path& file = "catalogue.json");

/// Reads the catalogue in `file` on a thread of its own, then, on the main queue, starts a new session over it, as
/// `loadCatalogue` does, and calls `done`. Meanwhile the pages of recipes show that they are loading. A later load, or
/// `resetCore`, takes the place of this one, which then changes nothing and tells `done` so. Main thread only.
TAVLO_API void loadCatalogueInBackground(const std::filesystem::path& file, std::function<void(LoadResult)> done);

/// Back to how the process began: no catalogue, an empty session, instant answers and no analytics listener.
TAVLO_API void resetCore();

/// How the core answers, as over a network. Every answer comes on the main queue after `latency`, lengthened or
/// shortened at random by up to `jitter` of it. A share `failures` of the requests fails: a fetch gives its error
/// state, and a command is refused, leaving everything as it was. A share `losses` of the fetches is never answered,
/// so that their pages wait for a state; a command is refused instead. Every draw comes from `seed`, so that a run
/// repeats.
struct AnswerPace {
    platform::Seconds latency{};
    /// From 0 to 1.
    double jitter = 0;
    /// From 0 to 1, as are `losses`.
    double failures = 0;
    double losses = 0;
    std::uint64_t seed = 0;
    /// When given, asked anew for each answer's delay, in place of `latency` and `jitter`.
    std::function<platform::Seconds()> delay;
};

/// A latency of 0, with no failures or losses, answers inside the call, as the core does by default.
TAVLO_API void setAnswerPace(const AnswerPace& pace);

/// The pace last set.
TAVLO_API AnswerPace answerPace();

/// True while an answer is on its way. One that will never come does not count.
TAVLO_API bool isAnswering();

/// Puts every answer off on the main queue, with no failures, so that loading states can be seen. 0 answers inside
/// the call.
TAVLO_API void setAnswerDelay(platform::Seconds delay);

/// The same, asking `choose` anew for each answer.
TAVLO_API void setAnswerDelay(std::function<platform::Seconds()> choose);

} // namespace tavlo
