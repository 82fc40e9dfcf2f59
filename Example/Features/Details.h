#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page recipeDetailsPage(const Navigator& navigator, const std::string& recipeId);
Page plannedRecipePage(const Navigator& navigator, const std::string& recipeId);

StartScreens detailsScreens();

} // namespace example
