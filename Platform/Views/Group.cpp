/*
 * Lets a group's children stand directly in the parent, and gives content an identity tied to a
 * key. GroupElement passes its children's boxes on to whoever collects them.
 */
#include "Platform/Views/Group.h"

#include "Platform/Tree/Internal/Primitive.h"

namespace platform {
namespace {

class GroupElement final : public PrimitiveElement<Views> {
public:
    using PrimitiveElement::PrimitiveElement;

    void collectBoxes(Boxes& boxes) const override { children_.collectBoxes(boxes); }

private:
    void refresh() override { children_.show(*this, props()); }

    Children children_;
};

class KeyedElement final : public ModifierElement<Key> {
public:
    using ModifierElement::ModifierElement;

private:
    void refresh() override {
        // The old content goes before showContent runs, so none of its state passes to the new
        // key.
        if (key_ != value()) clearContent();
        key_ = value();
        showContent();
    }

    std::optional<Key> key_;
};

} // namespace

View Group(Views children) {
    return makeView<GroupElement>(std::move(children));
}

Modifier id(Key key) {
    return makeModifier<KeyedElement>(std::move(key));
}

} // namespace platform
