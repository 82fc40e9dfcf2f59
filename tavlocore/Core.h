#pragma once

#include "Platform/Foundation/MainQueue.h"
#include "tavlocore/Export.h"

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

/// Back to how the process began: no catalogue, an empty session, no delay and no analytics listener.
TAVLO_API void resetCore();

/// Puts every answer off on the main queue, so that loading states can be seen. 0 answers inside the call.
TAVLO_API void setAnswerDelay(platform::Seconds delay);

/// The same, asking `choose` anew for each answer.
TAVLO_API void setAnswerDelay(std::function<platform::Seconds()> choose);

} // namespace tavlo
