#pragma once

#include "Platform/Graphics/Geometry.h"

#include <optional>

namespace platform {

/// The size that a parent offers. A side that is absent asks for the ideal length.
struct Proposal {
    std::optional<double> width;
    std::optional<double> height;

    static Proposal exactly(Size size) { return {size.width, size.height}; }

    std::optional<double>& operator[](Axis axis) { return axis == Axis::horizontal ? width : height; }
    const std::optional<double>& operator[](Axis axis) const { return axis == Axis::horizontal ? width : height; }

    Proposal with(Axis axis, std::optional<double> length) const {
        auto proposal = *this;
        proposal[axis] = length;
        return proposal;
    }

    /// What a view takes that fills any offer.
    Size filled(Size ideal = {10, 10}) const { return {width.value_or(ideal.width), height.value_or(ideal.height)}; }

    bool operator==(const Proposal&) const = default;
};

} // namespace platform
