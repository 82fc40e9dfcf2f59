/*
 * Keeps the one focused box and tells the previous one of its loss.
 */
#include "Platform/Tree/Internal/Focus.h"

#include "Platform/Tree/Internal/Box.h"

namespace platform {
namespace {

WeakRef<Box> focus;

} // namespace

Box* focusedBox() {
    return focus.get();
}

void setFocusedBox(Box* box) {
    if (box == focus.get()) return;
    // The focus has already moved when focusLost() runs.
    if (auto* previous = dynamic_cast<TextInput*>(std::exchange(focus, box).get())) previous->focusLost();
}

} // namespace platform
