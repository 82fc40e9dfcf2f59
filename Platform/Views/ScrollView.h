#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Graphics/OptionSets.h"
#include "Platform/Views/Stack.h"

namespace platform {

struct ScrollOptions {
    Axes axes = Axes::vertical;
    bool showsIndicators = true;
    /// When given, pulling the content down from its top and letting go calls it.
    Action onRefresh{};
};

/// Takes what it is offered along its axes, and its content's size across. Several children stand in a column.
PLATFORM_API View ScrollView(ScrollOptions options, Views children);

View ScrollView(ScrollOptions options, ViewLike auto... children) {
    return ScrollView(std::move(options), makeViews(std::move(children)...));
}

View ScrollView(ViewLike auto... children) {
    return ScrollView(ScrollOptions{}, std::move(children)...);
}

} // namespace platform
