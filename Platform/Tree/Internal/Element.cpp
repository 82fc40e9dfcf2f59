/*
 * Links elements into a tree whose siblings form a doubly linked list. Views come down through
 * show(), which keeps an element while the type of its view stays the same; box changes go up
 * until an element adopts them. Activity and environment changes spread downwards.
 */
#include "Platform/Tree/Internal/Element.h"

#include "Platform/Tree/Internal/Box.h"

#include <typeinfo>
#include <utility>

namespace platform {
namespace {

bool haveOneType(const ViewDescription& left, const ViewDescription& right) {
    return typeid(left) == typeid(right);
}

} // namespace

Element::Element(Element* parent)
    : tree_(parent->tree_)
    , environment_(parent->environment_)
    , parent_(parent)
    , previous_(parent->lastChild_)
    , depth_(parent->depth_ + 1)
    , isActive_(parent->isActive_) {
    (previous_ ? previous_->next_ : parent->firstChild_) = this;
    parent->lastChild_ = this;
}

Element::Element(Tree& tree, const Environment& environment)
    : tree_(tree)
    , environment_(&environment) {}

// Members of a derived element go before this runs, so children held there unlink from a parent
// that still exists.
Element::~Element() {
    if (!parent_) return;
    (previous_ ? previous_->next_ : parent_->firstChild_) = next_;
    (next_ ? next_->previous_ : parent_->lastChild_) = previous_;
}

void Element::show(View view) {
    // The old view, and any model that only it holds, lasts until the new one has taken over.
    const auto previous = std::exchange(view_, std::move(view));
    refresh();
}

void Element::setCovered(bool isCovered) {
    isCovered_ = isCovered;
    updateActivity();
}

void Element::announceBoxes() {
    auto* above = parent_;
    while (above && !above->adoptBoxes()) above = above->parent_;
}

void Element::invalidateDrawing() const {
    Boxes boxes;
    collectBoxes(boxes);
    for (auto* box : boxes) box->invalidateDrawing();
}

void Element::environmentChanged() {
    invalidateDrawing();
    for (auto* child = firstChild_; child; child = child->next_) child->environmentChanged();
}

void Element::activityChanged() {
    for (auto* child = firstChild_; child; child = child->next_) child->updateActivity();
}

void Element::updateActivity() {
    // Uncovering an element inside a covered one leaves it inactive.
    const bool isActive = !isCovered_ && (!parent_ || parent_->isActive_);
    if (std::exchange(isActive_, isActive) == isActive) return;
    invalidateDrawing();
    activityChanged();
}

void Child::show(Element& parent, const View& view) {
    if (element_ && element_->view() == view) return;

    const auto* description = view.description();
    // Another type, or an empty view, destroys the old element and its state before a new one is
    // made.
    if (element_ && !(description && haveOneType(*description, *element_->view().description()))) clear();
    if (!description) return;

    if (!element_) element_ = description->makeElement(parent);
    element_->show(view);
}

void Children::show(Element& parent, const Views& views) {
    // Places go by index: when A, B becomes X, A, B, the view X meets the element of A. Surplus
    // places are destroyed with their state.
    children_.resize(views.size());
    for (std::size_t index = 0; index < views.size(); ++index) children_[index].show(parent, views[index]);
}

} // namespace platform
