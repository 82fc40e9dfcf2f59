/*
 * Places children wherever a caller's function puts them, each at its ideal size. Measuring and
 * arranging both go through `frames`, which measures the children, asks for their origins and
 * shifts the result so that the bounding box starts at zero.
 */
#include "Platform/Views/Arrangement.h"

#include "Platform/Tree/Internal/BoxView.h"

namespace platform {
namespace {

class ArrangementBox final : public Box {
public:
    using Props = Placement;
    using Box::Box;

    void configure(const Placement& placement) {
        placement_ = placement;
        // Functions can't be compared, so each new placement counts as a change.
        invalidateLayout();
    }

    Size measure(const Proposal& /*proposal*/) override {
        // The offer plays no part in the result, so one cache entry under the empty proposal
        // serves all offers.
        return cached({}, [&] {
            Size total;
            for (const auto& frame : frames()) {
                total = {std::max(total.width, frame.maxX()), std::max(total.height, frame.maxY())};
            }
            return total;
        });
    }

private:
    void arrange(const Proposal& /*proposal*/) override {
        auto child = children().begin();
        for (const auto& frame : frames()) (*child++)->place(frame.origin, {});
    }

    /// From the corner of their bounding box.
    std::vector<Rect> frames() const {
        std::vector<Size> sizes;
        for (auto* child : children()) sizes.push_back(child->measure({}));
        auto origins = placement_(sizes);
        // Keeps one origin for each child, which `arrange` relies on when it steps through both
        // together: surplus origins are dropped and absent ones get a default point.
        origins.resize(sizes.size());

        // Origins (-5, 0) and (10, 20) give the corner (-5, 0), so the children land at (0, 0) and
        // (15, 20).
        Point corner{infinity, infinity};
        for (auto& origin : origins) {
            origin = {bounded(origin.x), bounded(origin.y)};
            corner = {std::min(corner.x, origin.x), std::min(corner.y, origin.y)};
        }
        std::vector<Rect> frames;
        for (std::size_t index = 0; index < sizes.size(); ++index)
            frames.push_back({origins[index] - corner, sizes[index]});
        return frames;
    }

    Placement placement_;
};

} // namespace

View Arrangement(Placement placement, Views children) {
    return makeBoxView<ArrangementBox>(std::move(placement), std::move(children));
}

} // namespace platform
