/*
 * Measures and draws a text that wraps, shrinks or is cut off to fit its offer. The unwrapped
 * block from natural() is built once and reused until the text or style changes, and it answers
 * whenever it fits. Otherwise fitted() breaks lines anew, at smaller and smaller sizes if the
 * style allows it. arrange only records the offer, and the block to show is made at the first draw
 * that needs it.
 */
#include "Platform/Views/Text.h"

#include "Platform/Tree/Internal/BoxView.h"
#include "Platform/Views/Internal/Redaction.h"

namespace platform {
namespace {

/// All that a text's layout reads from its environment.
struct Style {
    Font font;
    int lineLimit = 0;
    double minimumScale = 1;
    double alignment = 0;

    bool operator==(const Style&) const = default;
};

class TextBox final : public Box {
public:
    using Props = std::string;

    explicit TextBox(Element& owner)
        : Box(owner)
        , style_(inheritedStyle()) {}

    void configure(const std::string& text) {
        // The comparison has to come before assign, which would make both texts equal and leave a
        // stale block behind.
        if (text != text_) natural_.reset();
        assign(text_, text);
    }

    void environmentChanged() override {
        const auto style = inheritedStyle();
        if (style != style_) natural_.reset();
        assign(style_, style);
    }

    Size measure(const Proposal& proposal) override {
        // Stacks ask this only to learn the least size, which needs no line breaking.
        if (proposal.width == 0.0 || proposal.height == 0.0) {
            // A width of 0 gives a width of 0 and the height of one line. When only the height is
            // 0, the natural width counts, up to any width that is offered.
            return {std::min(natural().size().width, proposal.width.value_or(infinity)),
                TextBlock::lineHeight(style_.font)};
        }
        if (fits(natural(), proposal)) return natural().size();
        return cached(proposal, [&] { return fitted(proposal)->size(); });
    }

    std::string_view text() const override { return text_; }

private:
    void arrange(const Proposal& proposal) override {
        offer_ = proposal;
        // Dropping the block here makes the next draw break lines for the new offer, so a text
        // that is never drawn costs nothing more.
        shown_.reset();
    }

    void draw(const Canvas& canvas) override {
        if (bounds().size.isEmpty() || !canvas.shows(bounds())) return;
        if (environment().isRedacted) return drawRedaction(canvas, bounds());
        if (!shown_) shown_ = fitted(offer_);
        canvas.drawText(shown_, {}, environment().foreground());
    }

    bool isSolidAt(Point /*point*/) const override { return true; }

    Style inheritedStyle() const {
        const auto& inherited = environment();
        return {inherited.resolvedFont(), inherited.lineLimit, inherited.minimumScaleFactor,
            inherited.textAlignment.share.x};
    }

    const TextBlock& natural() {
        if (!natural_) natural_ = TextBlock::make(text_, style_.font, {infinity, style_.lineLimit, style_.alignment});
        return *natural_;
    }

    static bool fits(const TextBlock& block, const Proposal& proposal) {
        const auto room = proposal.filled({infinity, infinity});
        return block.size().width <= room.width + slack && block.size().height <= room.height + slack;
    }

    /// The text at the largest size allowed at which it is whole, or else at the smallest.
    std::shared_ptr<const TextBlock> fitted(const Proposal& proposal) {
        // natural_ can be returned directly because the call to natural() has just filled it.
        if (fits(natural(), proposal)) return natural_;

        constexpr double step = 0.05;
        const auto room = proposal.filled({infinity, infinity});
        auto font = style_.font;
        // A minimum of 0.88 tries 1, 0.95, 0.90 and 0.88. The last is returned even if truncated,
        // which ends the loop; a minimum of 1 ends it in the first round.
        for (double scale = 1;; scale = std::max(style_.minimumScale, scale - step)) {
            font.size = style_.font.size * scale;
            // An absent height counts as infinite, so the line limit has to cap the quotient
            // before it becomes an int. Room for 2.5 lines yields 2, and at least one line is
            // kept.
            const double lines =
                std::min((room.height + slack) / TextBlock::lineHeight(font), double(style_.lineLimit));
            auto block =
                TextBlock::make(text_, font, {room.width + slack, int(std::max(1.0, lines)), style_.alignment});
            if (!block->isTruncated() || scale <= style_.minimumScale) return block;
        }
    }

    /// A text that is offered its own size fits, whatever rounding the offer went through.
    static constexpr double slack = 1e-6;

    std::string text_;
    Style style_;
    // The proposal from the last arrange, kept for the draw that builds shown_.
    Proposal offer_;
    std::shared_ptr<const TextBlock> natural_;
    std::shared_ptr<const TextBlock> shown_;
};

} // namespace

View Text(std::string text) {
    return makeBoxView<TextBox>(std::move(text));
}

} // namespace platform
