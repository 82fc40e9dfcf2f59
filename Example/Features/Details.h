#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page recipeDetailsPage(const Navigator& navigator, const std::string& recipeId);
/// Only how to cook it: a plan is bought as a whole.
Page plannedRecipePage(const Navigator& navigator, const std::string& recipeId);

StartScreens detailsScreens();

} // namespace example
