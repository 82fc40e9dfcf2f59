#include "Example/Features/PlannerBasket.h"

namespace example {

Page plannerBasketPage(const Navigator&) {
    return {};
}
StartScreens plannerBasketScreens() {
    return {};
}

} // namespace example
