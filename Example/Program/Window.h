#pragma once

#include "Example/App/StartScreen.h"
#include "tavlocore/Core.h"

#include <filesystem>

namespace example {

/// Runs the app in a window until that is closed, and returns the exit status. The window opens on the catalog while
/// the catalogue in `catalogue` loads, and goes on to `screen` once it has.
int runInWindow(const StartScreen& screen, Size size, const std::filesystem::path& catalogue,
    const tavlo::AnswerPace& pace);

} // namespace example
