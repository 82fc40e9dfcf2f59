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

/// Asks Qt to make `move` in the widget's backing store, as far as it can: by whole points, between whole points,
/// outside a paint event. Returns the part of the destination that it asked for, which is empty where it asked for
/// none. Qt may move the pixels on the display server rather than in the store's own, and asks for a paint wherever it
/// could not move them.
PixelRect scrollStore(QWidget& widget, PixelMove move);

} // namespace platform
