#pragma once

#include "Platform/Tree/Internal/Box.h"
#include "Platform/Tree/Internal/Input.h"

namespace platform {

/// How far the window reaches beyond each edge of `box` that touches the safe area's. Nothing for what scrolls.
inline EdgeInsets safeAreaInsets(const Box& box, const Window& window) {
    if (window.safeArea == EdgeInsets{}) return {};
    if (scrollViewAround(box.parent(), Axis::vertical) || scrollViewAround(box.parent(), Axis::horizontal)) return {};

    const auto frame = box.frameInWindow();
    const auto reach = [](double gap, double unsafe) { return gap <= unsafe + 0.5 ? nonNegative(gap) : 0; };
    return {
        reach(frame.minY(), window.safeArea.top),
        reach(frame.minX(), window.safeArea.leading),
        reach(window.size.height - frame.maxY(), window.safeArea.bottom),
        reach(window.size.width - frame.maxX(), window.safeArea.trailing),
    };
}

} // namespace platform
