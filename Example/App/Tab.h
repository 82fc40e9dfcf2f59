#pragma once

#include "Platform/Navigation/NavigationView.h"
#include "TavloUIiOSSDK/Kit/Kit.h"

namespace example {

using namespace tavlo;
using namespace tavlo::ui;

/// The app's tabs, in the order of the tab bar.
enum class Tab { recipes,
    favorites,
    basket,
    store };

} // namespace example
