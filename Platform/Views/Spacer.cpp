/*
 * Provides the flexible gap and the thin line used between views in a stack. Both boxes ask their
 * parent for its stack axis when measured, so the same view adapts to rows and columns.
 */
#include "Platform/Tree/Internal/BoxView.h"
#include "Platform/Views/Stack.h"

namespace platform {
namespace {

class SpacerBox final : public Box {
public:
    using Props = double;
    using Box::Box;

    void configure(double minLength) { assign(minLength_, bounded(nonNegative(minLength))); }

    Role role() const override { return Role::spacer; }

    Size measure(const Proposal& proposal) override {
        const auto stack = parent()->stackAxis();
        const auto length = [&](Axis axis) {
            // In a column the width is 0, and with a least length of 8 an offer of 40 gives a
            // height of 40. Outside a stack it stretches both ways.
            return stack == across(axis) ? 0 : std::max(minLength_, proposal[axis].value_or(0));
        };
        return {length(Axis::horizontal), length(Axis::vertical)};
    }

private:
    double minLength_ = 0;
};

class DividerBox final : public Box {
public:
    using Props = std::monostate;
    using Box::Box;

    void configure(Props /*props*/) {}

    Size measure(const Proposal& proposal) override {
        constexpr double hairline = 0.5;
        // Thin along the stack and filling across it; without a stack it lies flat, as in a
        // column.
        return proposal.with(parent()->stackAxis().value_or(Axis::vertical), hairline).filled();
    }

private:
    void draw(const Canvas& canvas) override { canvas.fill({bounds()}, Color::gray.opacity(0.4)); }
};

} // namespace

View Spacer(double minLength) {
    return makeBoxView<SpacerBox>(minLength);
}

View Divider() {
    return makeBoxView<DividerBox>({});
}

} // namespace platform
