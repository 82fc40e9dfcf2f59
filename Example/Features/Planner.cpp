#include "Example/Features/Planner.h"

namespace example {

Page plannerPage(const Navigator&) {
    return {};
}
StartScreens plannerScreens() {
    return {};
}

} // namespace example
