/*
 * Sizes two tabs from the width that the geometry reader measures, and stacks track, highlight and
 * labels in that order, so the labels stay on top. A tap only runs the tab's action; the highlight
 * moves once the owner passes in a changed flag.
 */
#include "TavloUIiOSSDK/Kit/Internal/SlidingTabs.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View tabButton(const SlidingTabs& bar, const SlidingTabs::TabView& tab, bool tabActive) {
    return Button([changeTab = tab.changeTab] { withAnimation(changeTab); },
        Text(tab.title)
            | lineLimit(1)
            | lirpFontStyle(fonts().bodyBigStyle)
            | foregroundColor(tabActive ? bar.activeColor : bar.inactiveColor));
}

View layers(const SlidingTabs& bar, double width) {
    const auto half = frame({.width = width / 2, .height = bar.height});
    // The highlight starts centred, so it moves by a quarter of the width: in a bar of 200 points
    // it is 100 wide and shifts by -50 or 50.
    const auto highlight = bar.highlight
        | half
        | offset({width * (bar.isLeadingSelected ? -0.25 : 0.25), 0})
        | animation(Animation::spring({.response = 0.15, .dampingFraction = 0.85}), bar.isLeadingSelected)
        | bar.highlightEffect
        | fullWidth();
    const auto tabs = HStack({.spacing = 0},
        tabButton(bar, bar.leadingTab, bar.isLeadingSelected) | half,
        tabButton(bar, bar.trailingTab, !bar.isLeadingSelected) | half);
    return ZStack(bar.track, highlight, tabs) | fullWidth();
}

} // namespace

View SlidingTabs::body() const {
    return GeometryReader([bar = *this](const GeometryProxy& geometry) { return layers(bar, geometry.size.width); })
        | frame({.height = height});
}

} // namespace tavlo::ui
