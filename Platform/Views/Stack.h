#pragma once

#include "Platform/Graphics/Alignment.h"
#include "Platform/Tree/View.h"

#include <optional>

namespace platform {

inline constexpr double defaultSpacing = 8;

struct StackOptions {
    Alignment alignment = center;
    /// When absent, the default spacing, except beside a spacer, whose minimum stands for it. A `ZStack` has none.
    std::optional<double> spacing{};

    bool operator==(const StackOptions&) const = default;
};

/// Serves the least flexible child first, each with an equal share of what is left. It may overflow.
PLATFORM_API View Stack(Axis axis, StackOptions options, Views children);
/// Layers, back to front, each offered the whole space.
PLATFORM_API View Layers(Alignment alignment, Views children);

View HStack(StackOptions options, ViewLike auto... children) {
    return Stack(Axis::horizontal, options, makeViews(std::move(children)...));
}

View VStack(StackOptions options, ViewLike auto... children) {
    return Stack(Axis::vertical, options, makeViews(std::move(children)...));
}

View ZStack(StackOptions options, ViewLike auto... children) {
    return Layers(options.alignment, makeViews(std::move(children)...));
}

View HStack(ViewLike auto... children) {
    return HStack(StackOptions{}, std::move(children)...);
}

View VStack(ViewLike auto... children) {
    return VStack(StackOptions{}, std::move(children)...);
}

View ZStack(ViewLike auto... children) {
    return ZStack(StackOptions{}, std::move(children)...);
}

/// Takes what the other children of its stack leave, and never less than `minLength`.
PLATFORM_API View Spacer(double minLength = defaultSpacing);

/// A hairline across its stack.
PLATFORM_API View Divider();

} // namespace platform
