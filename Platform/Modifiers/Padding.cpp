/*
 * Wraps a view in a box that alters the space its content gets. Padding takes its insets off the
 * offered size, measures the content in the rest and adds them back. The safe area box does not
 * change how it is measured: `follow` works out how far to reach, and `arrange` then lays the
 * content out over the enlarged area.
 */
#include "Platform/Modifiers/Padding.h"

#include "Platform/Modifiers/Internal/SafeArea.h"
#include "Platform/Tree/Internal/Wrapper.h"

namespace platform {
namespace {

EdgeInsets only(Edge edges, EdgeInsets insets) {
    const auto at = [&](Edge edge, double length) { return contains(edges, edge) ? length : 0; };
    return {
        at(Edge::top, insets.top),
        at(Edge::leading, insets.leading),
        at(Edge::bottom, insets.bottom),
        at(Edge::trailing, insets.trailing),
    };
}

class PaddingBox : public WrapperBox {
public:
    using Props = EdgeInsets;
    using WrapperBox::WrapperBox;

    void configure(const EdgeInsets& insets) { assign(insets_, insets); }

    Size measure(const Proposal& proposal) override {
        // Offered 100 wide with 8 at each side, the content gets 84; if it takes 50, the box
        // reports 66.
        return Rect{{}, content().measure(inner(proposal))}.inset(-insets_).size;
    }

private:
    void arrange(const Proposal& proposal) override {
        content().place({insets_.leading, insets_.top}, inner(proposal));
    }
    bool isSolidAt(Point /*point*/) const override { return wrapsButton; }

    Proposal inner(Proposal proposal) const {
        // An absent length stays absent. Insets wider than the offer leave 0, not a negative
        // length.
        if (proposal.width) proposal.width = nonNegative(*proposal.width - insets_.leading - insets_.trailing);
        if (proposal.height) proposal.height = nonNegative(*proposal.height - insets_.top - insets_.bottom);
        return proposal;
    }

    EdgeInsets insets_;
};

class SafeAreaBox final : public WrapperBox {
public:
    using Props = Edge;

    explicit SafeAreaBox(Element& owner)
        : WrapperBox(owner) {
        tree().addFollower(*this);
    }

    void configure(Edge edges) { edges_ = edges; }
    void follow() override { assign(reach_, only(edges_, safeAreaInsets(*this, tree().window))); }

private:
    void arrange(const Proposal& proposal) override {
        if (reach_ == EdgeInsets{}) return WrapperBox::arrange(proposal);
        // With a reach of 20 at the top, a box of 300 by 600 at the origin gives an area 620 high
        // that starts at -20. The content is offered exactly that size, and is centred if it takes
        // another.
        const auto area = bounds().inset(-reach_);
        const auto offer = Proposal::exactly(area.size);
        content().place(area.origin + center.origin(content().measure(offer), area.size), offer);
    }

    Edge edges_ = Edge::all;
    EdgeInsets reach_;
};

} // namespace

Modifier padding(EdgeInsets insets) {
    return makeWrapper<PaddingBox>(
        {bounded(insets.top), bounded(insets.leading), bounded(insets.bottom), bounded(insets.trailing)});
}

Modifier padding(Edge edges, double length) {
    return padding(only(edges, EdgeInsets::all(length)));
}

Modifier ignoresSafeArea(Edge edges) {
    return makeWrapper<SafeAreaBox>(edges);
}

} // namespace platform
