#pragma once

#include "Platform/Graphics/Alignment.h"
#include "Platform/Graphics/OptionSets.h"
#include "Platform/Tree/View.h"

#include <optional>

namespace platform {

/// A fixed length is taken whatever is offered. Between bounds, the content is offered what the frame is offered,
/// clamped; the frame grows to that under a maximum, shrinks to it over a minimum, and else takes its content's length.
struct FrameOptions {
    std::optional<double> width{};
    std::optional<double> height{};
    std::optional<double> minWidth{};
    std::optional<double> maxWidth{};
    std::optional<double> minHeight{};
    std::optional<double> maxHeight{};
    Alignment alignment = center;
};

PLATFORM_API Modifier frame(const FrameOptions& options);

/// Gives the content its ideal length along these axes, whatever is offered.
PLATFORM_API Modifier fixedSize(Axes axes = Axes::both);

/// Offer the content its own proportions: the largest size that fits in what is offered, or the smallest that covers
/// it.
PLATFORM_API Modifier scaledToFit();
PLATFORM_API Modifier scaledToFill();

} // namespace platform
