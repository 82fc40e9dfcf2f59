/*
 * Shows a card beside an anchor box, over a layer that fills the window. The box follows the
 * anchor's visible frame, and arrange measures the card and places it by that frame. A tap, the
 * escape key and the loss of the anchor all end in dismiss, which clears the tree's popup.
 */
#include "Platform/Views/Internal/Popup.h"

#include "Platform/Tree/Internal/Focus.h"
#include "Platform/Tree/Internal/Input.h"
#include "Platform/Tree/Internal/Wrapper.h"

namespace platform {
namespace {

constexpr double windowMargin = 8;
constexpr double anchorGap = 6;

/// Under the anchor, unless the card does not fit there and there is more room above.
Rect cardFrame(Size ideal, const Rect& anchor, const Rect& room) {
    // Where neither side has this much room, the card keeps up to this height and may cover the
    // anchor.
    constexpr double leastHeight = 110;
    const double below = room.maxY() - anchor.maxY() - anchorGap;
    const double above = anchor.minY() - anchorGap - room.minY();
    // In a room from 8 to 592 with the anchor from 500 to 540, 46 is left below and 486 above, so
    // a card 200 high goes above, at 294.
    const bool isBelow = ideal.height <= below || below >= above;
    const Size size{
        std::min(std::max(ideal.width, anchor.size.width), room.size.width),
        std::min({ideal.height, std::max(leastHeight, isBelow ? below : above), room.size.height}),
    };
    const double y = isBelow ? anchor.maxY() + anchorGap : anchor.minY() - anchorGap - size.height;
    // The outer max wins, so the leading and top edges stay inside the room.
    const Point origin{
        std::max(room.minX(), std::min(anchor.minX(), room.maxX() - size.width)),
        std::max(room.minY(), std::min(y, room.maxY() - size.height)),
    };
    return {origin, size};
}

/// Covers the window, so that nothing behind the card is touched.
class PopupBox final : public WrapperBox, public Control, public EscapeHandler {
public:
    using Props = WeakRef<Box>;

    explicit PopupBox(Element& owner)
        : WrapperBox(owner) {
        const auto fadeIn = Animation::easeInOut(Seconds(0.12));
        // Displaced by -1 from its value of 1, the opacity starts at 0 and runs up to 1.
        opacity_.displace(-1, fadeIn, tree().now());
        tree().noteStart(fadeIn);
        tree().addFollower(*this);
    }

    void configure(const Props& anchor) { anchor_ = anchor; }

    Size measure(const Proposal& proposal) override { return proposal.filled(); }

    void follow() override {
        // The reference is weak, as the anchor may be destroyed while the card is up.
        const auto* anchor = anchor_.get();
        if (anchor && anchor->isActive() && !anchor->visibleFrame().size.isEmpty())
            assign(anchorFrame_, anchor->visibleFrame());
        else
            dismiss();
    }

    void tap(Point /*point*/) override { dismiss(); }

    bool escape() override {
        dismiss();
        return true;
    }

private:
    void dismiss() { tree().setPopup({}); }

    void arrange(const Proposal& /*proposal*/) override {
        const auto room = bounds().inset(tree().window.safeArea).inset(EdgeInsets::all(windowMargin));
        // The empty proposal asks for the card's ideal size, which cardFrame then cuts to the
        // room.
        const auto card = cardFrame(content().measure({}), anchorFrame_, room);
        content().place(card.origin, Proposal::exactly(card.size));
    }

    void draw(const Canvas& canvas) override {
        keepDrawing(opacity_, canvas);
        canvas.faded(opacity_.at(tree().now()), bounds(), [this](const Canvas& layer) { content().paint(layer); });
    }

    // Solid everywhere, so a touch beside the card lands here and not on what is behind.
    bool isSolidAt(Point /*point*/) const override { return true; }

    WeakRef<Box> anchor_;
    Rect anchorFrame_;
    Animated<double> opacity_{1};
};

} // namespace

View Popup(Box& anchor, View card) {
    return std::move(card) | makeWrapper<PopupBox>(&anchor);
}

} // namespace platform
