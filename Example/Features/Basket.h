#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page basketPage(const Navigator& navigator);
/// The basket's meals on a page of their own.
Page myMealsPage(const Navigator& navigator);
Page replaceIngredientPage(const Navigator& navigator, const std::string& ingredientId);

StartScreens basketScreens();

} // namespace example
