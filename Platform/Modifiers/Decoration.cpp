/*
 * Lays a second view behind or in front of a content view, in a box with two children. The
 * decoration lives in a subtree that the box owns: configure fills it, wrap joins its box to the
 * content, and arrange places it after the content.
 */
#include "Platform/Modifiers/Decoration.h"

#include "Platform/Tree/Internal/Subtree.h"
#include "Platform/Tree/Internal/Wrapper.h"
#include "Platform/Views/Stack.h"

namespace platform {
namespace {

enum class Side { behind, inFront };

template <Side side>
class DecoratedBox final : public WrapperBox {
public:
    struct Props {
        View decoration;
        Alignment alignment;
    };

    explicit DecoratedBox(Element& owner)
        : WrapperBox(owner)
        , decoration_(&owner) {}

    void configure(const Props& props) {
        assign(alignment_, props.alignment);
        decoration_.showContainer(Layers(alignment_, {props.decoration}));
    }

    void wrap(Box& content) override {
        setChildren(side == Side::behind ? Boxes{decoration_.box(), &content} : Boxes{&content, decoration_.box()});
    }

    // Must mirror the order in wrap: the content is last when the decoration is behind it, and
    // first when the decoration is in front.
    Box& content() const override { return *(side == Side::behind ? children().back() : children().front()); }

private:
    void arrange(const Proposal& proposal) override {
        WrapperBox::arrange(proposal);
        placeChild(*decoration_.box(), Proposal::exactly(bounds().size), alignment_);
    }

    Alignment alignment_;
    Subtree decoration_;
};

} // namespace

Modifier background(View decoration, Alignment alignment) {
    return makeWrapper<DecoratedBox<Side::behind>>({std::move(decoration), alignment});
}

Modifier overlay(View decoration, Alignment alignment) {
    return makeWrapper<DecoratedBox<Side::inFront>>({std::move(decoration), alignment});
}

} // namespace platform
