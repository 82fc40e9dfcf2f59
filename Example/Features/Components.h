#pragma once

#include "Example/App/StartScreen.h"

namespace example {

Page storePage(const Navigator& navigator);
/// What the shop says of one of its products: the recipes in the basket that use it, and others.
Page productPage(const Navigator& navigator, const std::string& productId);

StartScreens componentsScreens();

} // namespace example
