#pragma once

// Ready-made and minimal templates for the slots that many pages share.

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo::ui {

/// Says that no recipe was found, with a button for another search when the page offers one.
struct TAVLO_API TavloGeneralEmpty {
    View content(const BaseEmptyParameters& params) const;
};

/// Draws nothing.
struct TAVLO_API DefaultEmptyView {
    View content(const BaseEmptyParameters& params) const;
};

/// A general message and a button to try again.
struct TAVLO_API DefaultErrorView {
    View content(const BaseErrorParameters& params) const;
};

/// Draws nothing.
struct TAVLO_API DefaultBackgroundView {
    View content(const BaseBackgroundParameters& params) const;
};

struct TavloGeneralBackground : DefaultBackgroundView {};

/// The progress ring, `size` points across.
struct TAVLO_API DefaultLoadingView {
    double size{};

    View content(const BaseLoadingParameters& params) const;
};

/// The progress ring at the size for a whole page.
struct TavloGeneralLoading {
    View content(const BaseLoadingParameters& params) const { return DefaultLoadingView{.size = 60}.content(params); }
};

struct TAVLO_API DefaultTitleView {
    View content(const TitleParameters& params) const;
};

/// A template that takes no place.
template <class Record>
struct BlankTemplate {
    View content(const Record& /*params*/) const { return EmptyView(); }
};

using TavloGeneralComponentLoading = BlankTemplate<BaseLoadingParameters>;
using EmptyTitleView = BlankTemplate<TitleParameters>;
using EmptyButtonView = BlankTemplate<BaseButtonParameters>;

} // namespace tavlo::ui
