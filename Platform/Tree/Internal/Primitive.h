/*
 * Ties a record of properties to the element type that reads it. makeView() puts the record into a
 * description that can make the element, and the element reads it back through props(). A modifier
 * is the same with a content view beside its value.
 */
#pragma once

#include "Platform/Tree/Internal/Element.h"

// The views that the platform itself realises: a record of properties, and the element type that reads them.

namespace platform {

template <class Props>
struct PrimitiveDescription : ViewDescription {
    explicit PrimitiveDescription(Props properties)
        : props(std::move(properties)) {}

    bool isButton() const override {
        // Asks the record only if it has such a function; other records need not declare one.
        if constexpr (requires { props.isButton(); })
            return props.isButton();
        else
            return false;
    }

    Props props;
};

template <class P>
class PrimitiveElement : public Element {
public:
    using Element::Element;
    using Props = P;

protected:
    // The unchecked cast holds because makeView() pairs this record with this element, and
    // Child::show() hands an element only views of the same description type.
    const Props& props() const { return static_cast<const PrimitiveDescription<Props>*>(view().description())->props; }
};

template <class ElementType>
View makeView(typename ElementType::Props props) {
    using Base = PrimitiveDescription<typename ElementType::Props>;
    // Local to the template, so each element type has a description type of its own, even where
    // two share a record. The typeid comparison in Child::show() relies on that to tell them
    // apart.
    struct Description final : Base {
        using Base::Base;

        std::unique_ptr<Element> makeElement(Element& parent) const override {
            return std::make_unique<ElementType>(&parent);
        }
    };
    return View(std::shared_ptr<const ViewDescription>(std::make_shared<const Description>(std::move(props))));
}

template <class Value>
struct Modified {
    View content;
    Value value;

    // An empty view has no description and counts as no button.
    bool wrapsButton() const { return content.description() && content.description()->isButton(); }

    bool isButton() const {
        if constexpr (requires { Value::makesButton; })
            return true;
        else
            return wrapsButton();
    }
};

/// The element of a modifier. By itself it lets its content's boxes through.
template <class V>
class ModifierElement : public PrimitiveElement<Modified<V>> {
public:
    using PrimitiveElement<Modified<V>>::PrimitiveElement;
    using Value = V;

    void collectBoxes(Boxes& boxes) const override { content_.collectBoxes(boxes); }

protected:
    const Value& value() const { return this->props().value; }
    void showContent() { content_.show(*this, this->props().content); }
    void clearContent() { content_.clear(); }

private:
    Child content_;
};

template <class ElementType>
Modifier makeModifier(typename ElementType::Value value) {
    // The value is copied at each call, so one modifier can be applied to several views.
    return [value = std::move(value)](View content) { return makeView<ElementType>({std::move(content), value}); };
}

} // namespace platform
