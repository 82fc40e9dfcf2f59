/*
 * Lays children out in a row, a column or in layers. In a stack, measure and arrange both run
 * distribute on the proposal they are given, so children are placed by the same rules that
 * produced the reported size. distribute derives the gaps from the roles of neighbouring children,
 * then divide hands out the remaining length, to regular children first and to spacers last.
 * Layers need none of this: every child gets the same proposal, and the box takes the largest
 * width and the largest height.
 */
#include "Platform/Views/Stack.h"

#include "Platform/Tree/Internal/BoxView.h"

namespace platform {
namespace {

template <Axis axis>
class StackBox final : public Box {
public:
    using Props = StackOptions;
    using Box::Box;

    void configure(const StackOptions& options) { assign(options_, options); }

    std::optional<Axis> stackAxis() const override { return axis; }
    // With no children the box is voided, so an enclosing stack leaves no gap beside it.
    Role role() const override { return children().empty() ? Role::voided : Role::regular; }

    Size measure(const Proposal& proposal) override {
        return cached(proposal, [&] {
            Size total;
            for (const auto& share : distribute(proposal)) {
                // Lengths and gaps add up along the axis, while across it the largest child
                // decides. Children of 20 and 30 with a gap of 8 make 58.
                total[axis] += share.gap + share.size[axis];
                total[across(axis)] = std::max(total[across(axis)], share.size[across(axis)]);
            }
            return total;
        });
    }

private:
    struct Share {
        Box* child;
        Proposal proposal;
        /// The spacing before the child.
        double gap = 0;
        Size size;
        double flexibility = 0;

        void offer(double length) {
            // Earlier children may have taken more than there was, so what is left can be negative
            // here.
            proposal[axis] = nonNegative(length);
            size = child->measure(proposal);
        }
    };

    void arrange(const Proposal& proposal) override {
        double position = 0;
        for (const auto& share : distribute(proposal)) {
            // The alignment yields both coordinates, but the one along the axis gives way to the
            // running position.
            auto origin = options_.alignment.origin(share.size, bounds().size);
            origin[axis] = position + share.gap;
            share.child->place(origin, share.proposal);
            position = origin[axis] + share.size[axis];
        }
    }

    double gapBetween(Role before, Role after) const {
        if (before == Role::voided || after == Role::voided) return 0;
        // An explicit spacing holds beside a spacer too. Only the fallback differs: 0 there,
        // defaultSpacing elsewhere.
        return bounded(options_.spacing.value_or(before == Role::spacer || after == Role::spacer ? 0 : defaultSpacing));
    }

    /// What each child is offered and takes, in the children's order.
    std::vector<Share> distribute(const Proposal& proposal) const {
        std::vector<Share> shares;
        shares.reserve(children().size());
        double gaps = 0;
        // Starting as voided spares the first child a gap.
        auto previous = Role::voided;
        for (auto* child : children()) {
            const auto role = child->role();
            gaps += shares.emplace_back(Share{child, proposal, gapBetween(previous, role)}).gap;
            // Voided children are passed over, so regular, voided, regular with a spacing of 8
            // gets the gaps 0, 0 and 8.
            if (role != Role::voided) previous = role;
        }

        const auto length = proposal[axis];
        // Only a finite, positive length can be shared out among several children. Otherwise each
        // child is measured with the proposal as it came, gaps not deducted.
        if (length && *length > 0 && *length < infinity && shares.size() > 1) {
            divide(*length - gaps, shares);
        } else {
            for (auto& share : shares) share.size = share.child->measure(proposal);
        }
        return shares;
    }

    void divide(double left, std::vector<Share>& shares) const {
        std::vector<Share*> regulars;
        std::vector<Share*> spacers;
        double reserved = 0;
        for (auto& share : shares) {
            // A voided child enters neither list, so it is not measured here and keeps its default
            // size.
            if (share.child->role() == Role::regular) regulars.push_back(&share);
            if (share.child->role() != Role::spacer) continue;
            share.offer(0);
            // The negative sorts the largest minimum first. With 40 left, minimums of 30 and 0
            // then take 30 and 10; the other way round they would take 20 and 30 and overflow.
            share.flexibility = -share.size[axis];
            reserved += share.size[axis];
            spacers.push_back(&share);
        }

        // A single child needs no order, which saves measuring it twice more.
        if (regulars.size() > 1) {
            for (auto* share : regulars) {
                const auto lengthAt = [&](double offer) {
                    return share->child->measure(share->proposal.with(axis, offer))[axis];
                };
                share->flexibility = nonNegative(lengthAt(infinity) - lengthAt(0));
            }
        }
        // The spacers' minimums are held back from the regular children, then added again, because
        // serve deducts the whole size of a spacer.
        left = serve(regulars, left - reserved);
        serve(spacers, left + reserved);
    }

    /// Returns what is left afterwards.
    double serve(std::vector<Share*>& shares, double left) const {
        // The pointers lead into one vector, so equal flexibility falls back on the children's
        // order. That vector must not grow while they are in use.
        std::ranges::sort(shares, {}, [](Share* share) { return std::pair(share->flexibility, share); });
        auto waiting = shares.size();
        for (auto* share : shares) {
            // With 90 left for three children the first is offered 30. If it takes only 10, the
            // second is offered 80 / 2 = 40.
            share->offer(left / double(waiting--));
            left -= share->size[axis];
        }
        return left;
    }

    StackOptions options_;
};

class LayersBox final : public Box {
public:
    using Props = Alignment;
    using Box::Box;

    void configure(Alignment alignment) { assign(alignment_, alignment); }

    Role role() const override { return children().empty() ? Role::voided : Role::regular; }

    Size measure(const Proposal& proposal) override {
        return cached(proposal, [&] {
            Size total;
            for (auto* child : children()) {
                const auto size = child->measure(proposal);
                total = {std::max(total.width, size.width), std::max(total.height, size.height)};
            }
            return total;
        });
    }

private:
    void arrange(const Proposal& proposal) override {
        for (auto* child : children()) placeChild(*child, proposal, alignment_);
    }

    Alignment alignment_;
};

} // namespace

View Stack(Axis axis, StackOptions options, Views children) {
    if (axis == Axis::horizontal) return makeBoxView<StackBox<Axis::horizontal>>(options, std::move(children));
    return makeBoxView<StackBox<Axis::vertical>>(options, std::move(children));
}

View Layers(Alignment alignment, Views children) {
    return makeBoxView<LayersBox>(alignment, std::move(children));
}

} // namespace platform
