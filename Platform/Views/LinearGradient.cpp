/*
 * Paints a two-colour gradient over all the space it is offered, with a box that only stores the
 * gradient and draws it.
 */
#include "Platform/Views/LinearGradient.h"

#include "Platform/Tree/Internal/BoxView.h"

namespace platform {
namespace {

class GradientBox final : public Box {
public:
    using Props = draw::Gradient;
    using Box::Box;

    void configure(const Props& gradient) { gradient_ = gradient; }

    Size measure(const Proposal& proposal) override { return proposal.filled(); }

private:
    void draw(const Canvas& canvas) override { canvas.draw(gradient_, bounds()); }
    // The whole rectangle counts as solid if either colour is visible, even near an end that is
    // clear.
    bool isSolidAt(Point /*point*/) const override { return !gradient_.from.isClear() || !gradient_.to.isClear(); }

    Props gradient_;
};

} // namespace

View LinearGradient::body() const {
    return makeBoxView<GradientBox>({from, to, startPoint.share, endPoint.share});
}

} // namespace platform
