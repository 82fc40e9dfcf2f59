#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"

namespace tavlo::ui {

/// The base views of a full page.
struct BasePageViewParameters : BaseViewsProtocol {
    BasePageViewParameters(TypeSafeLoading loading, TypeSafeEmpty empty, TypeSafeBackground background)
        : BaseViewsProtocol{std::move(loading), std::move(empty), std::move(background)} {}
};

/// The base views of a component that the host places in a screen of its own. Any page takes either kind.
using BaseComponentViewParameters = BasePageViewParameters;

} // namespace tavlo::ui
