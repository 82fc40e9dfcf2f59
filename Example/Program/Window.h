#pragma once

#include "Example/App/StartScreen.h"
#include "tavlocore/Core.h"

namespace example {

/// Runs the app in a window until that is closed, and returns the exit status.
int runInWindow(const StartScreen& screen, Size size, const tavlo::AnswerPace& pace);

} // namespace example
