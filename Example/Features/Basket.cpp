#include "Example/Features/Basket.h"

namespace example {

Page basketPage(const Navigator&) {
    return {};
}
Page replaceIngredientPage(const Navigator&, const std::string&) {
    return {};
}
StartScreens basketScreens() {
    return {};
}

} // namespace example
