#pragma once

#include "Platform/Tree/Animation.h"
#include "Platform/Tree/AnyValue.h"
#include "Platform/Tree/View.h"

namespace platform {

/// Animates every change that reaches the content from outside; without an animation, none of them.
PLATFORM_API Modifier animation(std::optional<Animation> animation);

PLATFORM_API Modifier animationOfValue(const Animation& animation, AnyValue value);

/// Animates the changes that come together with a change of `value`.
Modifier animation(const Animation& animation, std::equality_comparable auto value) {
    return animationOfValue(animation, AnyValue(std::move(value)));
}

} // namespace platform
