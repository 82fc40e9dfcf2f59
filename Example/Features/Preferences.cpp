#include "Example/Features/Preferences.h"

namespace example {

Page preferencesPage(const Navigator&) {
    return {};
}
StartScreens preferencesScreens() {
    return {};
}

} // namespace example
