#pragma once

#include "Platform/Tree/Internal/Box.h"
#include "Platform/Tree/Internal/Primitive.h"

namespace platform {

/// A box around one other. By itself it changes nothing.
class WrapperBox : public Box {
public:
    using Box::Box;

    virtual void wrap(Box& content) { setChildren({&content}); }
    virtual Box& content() const { return *children().front(); }

    /// Whether nothing but modifiers stand between this box and a button.
    bool wrapsButton = false;

    Size measure(const Proposal& proposal) override { return content().measure(proposal); }
    std::optional<Axis> stackAxis() const override { return parent() ? parent()->stackAxis() : std::nullopt; }

protected:
    void arrange(const Proposal& proposal) override { content().place({}, proposal); }
};

/// The element of a modifier that puts a `BoxType` around each box of its content.
template <class BoxType>
class WrapperElement final : public ModifierElement<typename BoxType::Props> {
    using Base = ModifierElement<typename BoxType::Props>;

public:
    using Base::Base;

    void collectBoxes(Boxes& boxes) const override {
        for (const auto& wrapper : wrappers_) boxes.push_back(wrapper.get());
    }

private:
    void refresh() override {
        this->showContent();
        for (const auto& wrapper : wrappers_) configure(*wrapper);
        adoptBoxes();
    }

    bool adoptBoxes() override {
        Boxes contents;
        Base::collectBoxes(contents);
        if (std::ranges::equal(contents, wrappers_, {}, &Box::parent, asBox)) return false;

        // A lone wrapper stays around whatever takes its content's place, and so keeps its own state.
        if (contents.size() == 1 && wrappers_.size() == 1) {
            wrappers_.front()->wrap(*contents.front());
            return false;
        }

        auto previous = std::exchange(wrappers_, {});
        for (auto* content : contents) {
            if (content->parent()) {
                wrappers_.push_back(std::move(*std::ranges::find(previous, content->parent(), asBox)));
            } else {
                wrappers_.push_back(std::make_unique<BoxType>(*this));
                configure(*wrappers_.back());
                wrappers_.back()->wrap(*content);
            }
        }
        return false;
    }

    static Box* asBox(const std::unique_ptr<BoxType>& wrapper) { return wrapper.get(); }

    void configure(BoxType& wrapper) const {
        wrapper.wrapsButton = this->props().wrapsButton();
        wrapper.configure(this->value());
        wrapper.invalidateDrawing();
    }

    std::vector<std::unique_ptr<BoxType>> wrappers_;
};

/// A modifier that is a `BoxType`, which has a record `Props` and takes each new one through `configure`.
template <class BoxType>
Modifier makeWrapper(typename BoxType::Props props) {
    return makeModifier<WrapperElement<BoxType>>(std::move(props));
}

} // namespace platform
