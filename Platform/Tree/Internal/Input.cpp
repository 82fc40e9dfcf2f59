/*
 * Climbs from a box through its parents and finds what it can do by dynamic_cast.
 */
#include "Platform/Tree/Internal/Input.h"

#include "Platform/Tree/Internal/Wrapper.h"

namespace platform {
namespace {

// Also looks inwards through wrappers marked as wrapping a button, so a touch on such a wrapper
// finds the button itself.
Box* controlAt(Box* box) {
    while (!dynamic_cast<Control*>(box)) {
        const auto* wrapper = dynamic_cast<WrapperBox*>(box);
        if (!wrapper || !wrapper->wrapsButton) return nullptr;
        box = &wrapper->content();
    }
    return box;
}

} // namespace

Box* controlAround(Box* box) {
    for (; box; box = box->parent()) {
        if (auto* control = controlAt(box)) return control;
    }
    return nullptr;
}

Box* scrollViewAround(Box* box, Axis axis) {
    for (; box; box = box->parent()) {
        if (const auto* view = dynamic_cast<Scrollable*>(box); view && view->scrolls(axis)) return box;
    }
    return nullptr;
}

} // namespace platform
