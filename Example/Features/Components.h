#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page storePage(const Navigator& navigator);

StartScreens componentsScreens();

} // namespace example
