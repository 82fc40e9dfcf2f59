#pragma once

#include "Example/App/Tab.h"
#include "TavloUIiOSSDK/Kit/BaseViewParameters.h"
#include "TavloUIiOSSDK/Kit/GeneralTemplates.h"

namespace example {

/// For templates that are drawn for a phone: a wide screen shows them in a column.
inline constexpr double columnWidth = 480;

/// What a page shows while it loads and when it has nothing to show.
inline BasePageViewParameters pageViews(TypeSafeEmpty empty = TavloGeneralEmpty()) {
    return {TavloGeneralLoading(), std::move(empty), TavloGeneralBackground()};
}

/// A component in a screen of the app's own stays out of the way until it has something to show.
inline BaseComponentViewParameters componentViews() {
    return {TavloGeneralComponentLoading(), DefaultEmptyView(), DefaultBackgroundView()};
}

} // namespace example
