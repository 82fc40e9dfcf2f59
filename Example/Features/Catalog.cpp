#include "Example/Features/Catalog.h"

namespace example {

Page catalogPage(const Navigator&) {
    return {};
}
Page favoritesPage(const Navigator&) {
    return {};
}
StartScreens catalogScreens() {
    return {};
}

} // namespace example
