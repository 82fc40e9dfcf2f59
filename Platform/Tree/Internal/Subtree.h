#pragma once

#include "Platform/Tree/Internal/Element.h"

namespace platform {

/// Views that a box shows of its own accord, such as a background or a lazy row.
class Subtree final : public Element {
public:
    using Element::Element;

    /// `container` must be one box, as a stack is.
    Box& showContainer(View container) {
        show(std::move(container));
        Boxes boxes;
        content_.collectBoxes(boxes);
        box_ = boxes.front();
        return *box_;
    }

    /// Null until something is shown.
    Box* box() const { return box_; }

    void collectBoxes(Boxes& /*boxes*/) const override {}

private:
    void refresh() override { content_.show(*this, view()); }
    bool adoptBoxes() override { return true; }

    Child content_;
    Box* box_ = nullptr;
};

} // namespace platform
