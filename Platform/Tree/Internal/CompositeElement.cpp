/*
 * Runs a view's body while tracking what it reads, and shows the result in a child. A change to
 * something read marks the element stale and schedules a rebuild, or leaves just the mark while
 * the element is inactive, to be acted on when it becomes active.
 */
#include "Platform/Tree/Internal/CompositeElement.h"

#include "Platform/Tree/Internal/ScopedValue.h"
#include "Platform/Tree/Internal/Tree.h"

namespace platform {

std::unique_ptr<Element> Composite::makeElement(Element& parent) const {
    return std::make_unique<CompositeElement>(&parent);
}

void CompositeElement::rebuildIfStale() {
    if (!isStale_ || !isActive()) return;
    const ScopedValue scope(tree().animation, animation_);
    build();
    announceBoxes();
}

void CompositeElement::refresh() {
    // There is no listener before the first build, so that one runs even when inactive.
    if (listener_ && !isActive()) {
        isStale_ = true;
        return;
    }
    const ScopedValue scope(tree().animation, animation_ ? animation_ : tree().animation);
    build();
}

void CompositeElement::activityChanged() {
    rebuildIfStale();
    Element::activityChanged();
}

void CompositeElement::markStale() {
    const bool wasStale = std::exchange(isStale_, true);
    if (!isActive()) return;
    if (currentAnimation()) animation_ = currentAnimation();
    if (!wasStale) tree().scheduleRebuild(*this);
}

void CompositeElement::build() {
    isStale_ = false;
    animation_.reset();
    listener_ = std::make_shared<const Action>([this] { markStale(); });
    // Numbers the state from the start again, so the body's first request finds slot 0 as before.
    context_.next_ = 0;

    const auto body = [&] {
        const Tracking tracking(listener_);
        return static_cast<const Composite&>(*view().description()).body(context_);
    }();
    content_.show(*this, body);
}

} // namespace platform
