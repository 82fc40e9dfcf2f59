#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page plannerPage(const Navigator& navigator);

StartScreens plannerScreens();

} // namespace example
