#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page catalogPage(const Navigator& navigator);
Page favoritesPage(const Navigator& navigator);

StartScreens catalogScreens();

} // namespace example
