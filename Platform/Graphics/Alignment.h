#pragma once

#include "Platform/Graphics/Geometry.h"

namespace platform {

/// A place in a rectangle, as shares of its width and its height. A stack reads only the share across its axis.
struct Alignment {
    Point share{0.5, 0.5};

    /// The origin of something of size `inner` that is aligned so within `outer`.
    constexpr Point origin(Size inner, Size outer) const {
        return {(outer.width - inner.width) * share.x, (outer.height - inner.height) * share.y};
    }

    bool operator==(const Alignment&) const = default;
};

inline constexpr Alignment topLeading{{0, 0}};
inline constexpr Alignment top{{0.5, 0}};
inline constexpr Alignment topTrailing{{1, 0}};
inline constexpr Alignment leading{{0, 0.5}};
inline constexpr Alignment center{{0.5, 0.5}};
inline constexpr Alignment trailing{{1, 0.5}};
inline constexpr Alignment bottomLeading{{0, 1}};
inline constexpr Alignment bottom{{0.5, 1}};
inline constexpr Alignment bottomTrailing{{1, 1}};

} // namespace platform
