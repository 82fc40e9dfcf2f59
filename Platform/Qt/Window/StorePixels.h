#pragma once

#include "Platform/Rendering/PixelRect.h"

#include <cstddef>
#include <cstdint>
#include <optional>

class QPainter;
class QWidget;

namespace platform {

/// Pixels of a window's backing store, `rowStep` apart, from the widget's top left corner on.
struct StorePixels {
    std::uint32_t* topLeft;
    std::ptrdiff_t rowStep;
};

/// The backing store's own pixels under a widget's painter, when they can be painted straight: the painter paints
/// the window, the widget is in full sight, and its `size` in pixels lies whole in
/// an opaque window of 32 bits a pixel.
std::optional<StorePixels> storePixelsUnder(const QPainter& painter, QWidget& widget, PixelRect size);

} // namespace platform
