/*
 * Declares the preferences page and its start screens.
 */
#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page preferencesPage(const Navigator& navigator);

StartScreens preferencesScreens();

} // namespace example
