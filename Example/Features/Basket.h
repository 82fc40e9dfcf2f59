#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page basketPage(const Navigator& navigator);
Page replaceIngredientPage(const Navigator& navigator, const std::string& ingredientId);

StartScreens basketScreens();

} // namespace example
