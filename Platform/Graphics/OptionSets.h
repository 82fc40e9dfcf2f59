/*
 * Edges, corners and axes are bit sets, joined with `|` and tested with `contains`.
 */
#pragma once

#include <concepts>

namespace platform {

enum class Edge : unsigned {
    top = 1,
    leading = 2,
    bottom = 4,
    trailing = 8,
    horizontal = leading | trailing,
    vertical = top | bottom,
    all = horizontal | vertical,
};

enum class Corner : unsigned {
    topLeft = 1,
    topRight = 2,
    bottomRight = 4,
    bottomLeft = 8,
    all = topLeft | topRight | bottomRight | bottomLeft,
};

enum class Axes : unsigned { none = 0, horizontal = 1, vertical = 2, both = horizontal | vertical };

// Keeps the operators below from applying to other enums of the namespace.
template <class T>
concept OptionSet = std::same_as<T, Edge> || std::same_as<T, Corner> || std::same_as<T, Axes>;

template <OptionSet T>
constexpr T operator|(T left, T right) {
    return T(unsigned(left) | unsigned(right));
}

// True only if the set has all bits of `member`: `leading` (2) does not contain `horizontal` (10).
template <OptionSet T>
constexpr bool contains(T set, T member) {
    return (unsigned(set) & unsigned(member)) == unsigned(member);
}

} // namespace platform
