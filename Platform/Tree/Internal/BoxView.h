#pragma once

#include "Platform/Tree/Internal/Box.h"
#include "Platform/Tree/Internal/Primitive.h"

namespace platform {

template <class Value>
struct WithChildren {
    Value value;
    Views children;

    bool isButton() const {
        return requires { Value::makesButton; };
    }
};

/// The element of a view that is one box, with or without children.
template <class BoxType>
class BoxElement final : public PrimitiveElement<WithChildren<typename BoxType::Props>> {
public:
    using BoxElement::PrimitiveElement::PrimitiveElement;

    void collectBoxes(Boxes& boxes) const override { boxes.push_back(&box_); }

private:
    void refresh() override {
        box_.configure(this->props().value);
        box_.invalidateDrawing();
        children_.show(*this, this->props().children);
        adoptBoxes();
    }

    bool adoptBoxes() override {
        // The box of a view without children may have some of its own making.
        if (const auto count = this->props().children.size()) {
            Boxes boxes;
            boxes.reserve(count);
            children_.collectBoxes(boxes);
            box_.setChildren(std::move(boxes));
        }
        return true;
    }

    void environmentChanged() override {
        box_.environmentChanged();
        Element::environmentChanged();
    }

    void activityChanged() override {
        box_.activityChanged();
        Element::activityChanged();
    }

    Children children_;
    mutable BoxType box_{*this};
};

/// A view that is a `BoxType`, which has a record `Props` and takes each new one through `configure`.
template <class BoxType>
View makeBoxView(typename BoxType::Props props, Views children = {}) {
    return makeView<BoxElement<BoxType>>({std::move(props), std::move(children)});
}

} // namespace platform
