#pragma once

#include "Platform/Rendering/DisplayList.h"

namespace platform {

/// What one command leaves on the surface, reduced to what tells it from others.
struct Mark {
    /// A hash of its look, the effects around it included, that does not depend on where it is.
    std::uint64_t look;
    /// The pixel that holds its origin.
    PixelOffset anchor;
    PixelRect bounds;
    /// One colour throughout its bounds, so that its anchor does not matter.
    bool isUniform;
};

/// Back to front, with layers dissolved. They hash the addresses of pictures and texts, and so can be compared only
/// while the commands are kept.
std::vector<Mark> marksOf(const std::vector<Command>& commands);

constexpr std::uint64_t mixHash(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15;
    return hash ^ hash >> 32;
}

} // namespace platform
