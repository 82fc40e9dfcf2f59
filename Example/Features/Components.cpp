#include "Example/Features/Components.h"

namespace example {

Page storePage(const Navigator&) {
    return {};
}
StartScreens componentsScreens() {
    return {};
}

} // namespace example
