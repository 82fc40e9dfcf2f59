#pragma once

#include "Example/App/StartScreen.h"

namespace example {

/// The catalog comes first.
const StartScreens& startScreens();
/// Null for an unknown name.
const StartScreen* findStartScreen(std::string_view name);

/// The app's pages, opened at `screen`. The catalogue must be loaded.
std::shared_ptr<Navigation> launch(const StartScreen& screen);
/// The pages in the app's colours.
View appView(std::shared_ptr<Navigation> navigation);

} // namespace example
