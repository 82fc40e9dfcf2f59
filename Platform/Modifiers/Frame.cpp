/*
 * Boxes that change what their content is offered, and with it the size they report. Measuring and
 * arranging both go through the same inner function, so at one instant the same proposal leads to
 * the same offer. FrameBox works from bounds on each axis and lets a change of fixed length run
 * over time; the boxes based on OfferBox rewrite the proposal and take the content's size as their
 * own.
 */
#include "Platform/Modifiers/Frame.h"

#include "Platform/Tree/Internal/Wrapper.h"

namespace platform {
namespace {

/// A fixed length has both bounds at that length.
struct Bounds {
    std::optional<double> least;
    std::optional<double> most;

    static Bounds of(std::optional<double> fixed, std::optional<double> least, std::optional<double> most) {
        // An infinite fixed length is passed over, which leaves the axis to its least and most.
        if (fixed && *fixed != infinity) least = most = bounded(*fixed);
        if (least) least = bounded(nonNegative(*least));
        // A maximum below the minimum gives way: least 100 and most 50 become 100 and 100, which
        // then counts as fixed. This also keeps the range valid for std::clamp.
        if (most) most = std::max(least.value_or(0), *most);
        return {least, most};
    }

    bool hasLimit() const { return most && *most != infinity; }
    bool isFixed() const { return least && least == most; }
    double clamp(double length) const { return std::clamp(length, least.value_or(0), most.value_or(infinity)); }

    std::optional<double> offer(std::optional<double> proposed) const {
        if (isFixed()) return least;
        return proposed ? std::optional(clamp(*proposed)) : std::nullopt;
    }

    double choose(std::optional<double> offered, double content) const {
        // With a most of 300, an offer of 200 and content of 120 give 200. With a least of 100
        // alone, an offer of 120 and content of 150 give 120, but an offer of 200 leaves the
        // content its 150.
        const bool takesOffer = offered && ((most && *offered > content) || (least && *offered < content));
        return takesOffer ? *offered : clamp(content);
    }

    bool operator==(const Bounds&) const = default;
};

class FrameBox final : public WrapperBox {
public:
    struct Props {
        Bounds width;
        Bounds height;
        Alignment alignment;

        bool operator==(const Props&) const = default;
    };

    using WrapperBox::WrapperBox;

    void configure(const Props& props) {
        if (props == props_) return;
        // A fixed length that changes moves to its new value, and the layout around follows it.
        const auto lagOf = [](const Bounds& from, const Bounds& to) {
            // From 100 to 150 the lag is -50, so the first offer is 150 - 50 = 100, and it reaches
            // 150 as the lag runs out to zero.
            return from.isFixed() && to.isFixed() ? *from.least - *to.least : 0;
        };
        const Point lag{lagOf(props_.width, props.width), lagOf(props_.height, props.height)};
        props_ = props;
        // Without an animation, or before the box has a place to move from, no lag is added for
        // the new length.
        if (lag == Point{} || !tree().animation || !isPlaced()) return invalidateLayout();

        lag_.displace(lag, *tree().animation, tree().now());
        tick();
    }

    void tick() override {
        invalidateLayout(std::nullopt);
        if (lag_.motion(tree().now()) != Motion::none) tree().requestTick(*this);
    }

    Size measure(const Proposal& proposal) override {
        const auto offer = inner(proposal);
        // With both lengths fixed the content has no say in the size and isn't measured.
        if (props_.width.isFixed() && props_.height.isFixed()) return offer.filled();
        const auto size = content().measure(offer);
        const auto length = [&](const Bounds& bounds, Axis axis) {
            return bounds.isFixed() ? *offer[axis] : bounds.choose(offer[axis], size[axis]);
        };
        return {length(props_.width, Axis::horizontal), length(props_.height, Axis::vertical)};
    }

private:
    void arrange(const Proposal& proposal) override { placeChild(content(), inner(proposal), props_.alignment); }
    bool isSolidAt(Point /*point*/) const override { return wrapsButton; }

    Proposal inner(const Proposal& proposal) {
        Proposal offer{props_.width.offer(proposal.width), props_.height.offer(proposal.height)};
        const auto lag = lag_.at(tree().now());
        if (props_.width.isFixed()) offer.width = nonNegative(*offer.width + lag.x);
        if (props_.height.isFixed()) offer.height = nonNegative(*offer.height + lag.y);
        // Content that is free to take any length must still keep within the maximum.
        const auto exceeds = [&](const Bounds& bounds, Axis axis) {
            return !offer[axis] && bounds.hasLimit() && content().measure(offer)[axis] > *bounds.most;
        };
        // Width comes first, because the height is then measured under the width just set: content
        // such as wrapped text can grow taller once it is narrowed.
        if (exceeds(props_.width, Axis::horizontal)) offer.width = props_.width.most;
        if (exceeds(props_.height, Axis::vertical)) offer.height = props_.height.most;
        return offer;
    }

    Props props_;
    Animated<Point> lag_;
};

/// A box that changes only what its content is offered.
template <class P>
class OfferBox : public WrapperBox {
public:
    using Props = P;
    using WrapperBox::WrapperBox;

    void configure(Props props) { assign(props_, props); }
    Size measure(const Proposal& proposal) override { return content().measure(inner(props_, proposal)); }

private:
    virtual Proposal inner(Props props, Proposal proposal) const = 0;
    void arrange(const Proposal& proposal) override { content().place({}, inner(props_, proposal)); }

    Props props_{};
};

class FixedSizeBox final : public OfferBox<Axes> {
public:
    using OfferBox::OfferBox;

private:
    Proposal inner(Axes axes, Proposal proposal) const override {
        if (contains(axes, Axes::horizontal)) proposal.width.reset();
        if (contains(axes, Axes::vertical)) proposal.height.reset();
        return proposal;
    }
};

enum class ContentMode { fit, fill };

class AspectBox final : public OfferBox<ContentMode> {
public:
    using OfferBox::OfferBox;

private:
    Proposal inner(ContentMode mode, Proposal proposal) const override {
        const auto ideal = content().measure({});
        // An empty ideal has no proportions to keep and would lead to a division by zero. With
        // nothing proposed, the content keeps its ideal size.
        if (ideal.isEmpty() || proposal == Proposal{}) return proposal;
        // A missing length must not decide the scale, so it counts as infinite where the smaller
        // ratio wins and as zero where the larger does.
        const auto room = proposal.filled(mode == ContentMode::fit ? Size{infinity, infinity} : Size{});
        const double byWidth = room.width / ideal.width;
        const double byHeight = room.height / ideal.height;
        // An ideal of 200 by 100 in a room of 300 by 300 has the ratios 1.5 and 3: fit gives 300
        // by 150, fill gives 600 by 300.
        const double scale = mode == ContentMode::fit ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
        return {ideal.width * scale, ideal.height * scale};
    }
};

} // namespace

Modifier frame(const FrameOptions& options) {
    return makeWrapper<FrameBox>({
        Bounds::of(options.width, options.minWidth, options.maxWidth),
        Bounds::of(options.height, options.minHeight, options.maxHeight),
        options.alignment,
    });
}

Modifier fixedSize(Axes axes) {
    return makeWrapper<FixedSizeBox>(axes);
}

Modifier scaledToFit() {
    return makeWrapper<AspectBox>(ContentMode::fit);
}

Modifier scaledToFill() {
    return makeWrapper<AspectBox>(ContentMode::fill);
}

} // namespace platform
