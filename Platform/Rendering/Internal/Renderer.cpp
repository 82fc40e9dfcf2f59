/*
 * Compares the next display list with the one the surface shows, and works out which pixels can be
 * moved and which need painting. Planning touches no pixels: it picks one scroll, cuts the marks
 * of both lists to areas, pairs them off and gathers the rest as damage. Painting then carries out
 * the plan and makes its list the shown one. A list and its marks are replaced together, as the
 * marks hash addresses that the list keeps alive.
 */
#include "Platform/Rendering/Internal/Renderer.h"

#include <utility>

namespace platform {
namespace {

/// Areas to paint. Two become one where painting the pixels between them is cheaper than painting twice.
class Damage {
public:
    void add(PixelRect area) {
        if (area.isEmpty()) return;
        constexpr std::int64_t costOfAnArea = 4000;
        constexpr std::size_t mostAreas = 16;
        const auto joins = [&](const PixelRect& other) {
            // Two squares of 100 by 100 with a gap of 100 stay apart, as 30000 exceeds 20000 +
            // 4000; with a gap of 10 they join, as 21000 does not. With 16 areas held, the first
            // one joins whatever the cost.
            return areas_.size() == mostAreas || area.united(other).area() <= area.area() + other.area() + costOfAnArea;
        };
        // Searches from the start after each join, since the grown area may now reach others and
        // the erasure invalidates the iterator.
        for (auto other = std::ranges::find_if(areas_, joins); other != areas_.end();
            other = std::ranges::find_if(areas_, joins)) {
            area = area.united(*other);
            areas_.erase(other);
        }
        areas_.push_back(area);
    }

    const std::vector<PixelRect>& areas() const { return areas_; }

private:
    std::vector<PixelRect> areas_;
};

struct Scroll {
    PixelRect viewport;
    PixelOffset distance;

    /// Where the moved pixels land.
    PixelRect destination() const { return viewport.intersection(viewport.movedBy(distance)); }
};

/// The scroll that saves the most pixels; empty when there is none.
Scroll bestScroll(const DisplayList& before, const DisplayList& after) {
    Scroll best{};
    for (const auto& now : after.viewports) {
        const auto then = std::ranges::find(before.viewports, now.scrollView, &Viewport::scrollView);
        if (then == before.viewports.end() || then->contentOrigin == now.contentOrigin) continue;
        const Scroll scroll{
            now.bounds.intersection(then->bounds),
            {now.contentOrigin.x - then->contentOrigin.x, now.contentOrigin.y - then->contentOrigin.y},
        };
        // If content in a viewport of 100 rows goes up by 30, the destination is rows 0 to 70. An
        // empty destination never wins, as its area is 0.
        if (scroll.destination().area() > best.destination().area()) best = scroll;
    }
    return best;
}

/// The part of a mark that lies in an area.
struct Trace {
    std::uint64_t hash;
    PixelRect bounds;
};

std::vector<Trace> tracesIn(PixelRect area, const std::vector<Mark>& marks, PixelOffset distance = {}) {
    const auto pair = [](int x, int y) { return std::uint64_t(std::uint32_t(x)) << 32 | std::uint32_t(y); };
    std::vector<Trace> traces;
    for (const auto& mark : marks) {
        const auto bounds = mark.bounds.movedBy(distance).intersection(area);
        if (bounds.isEmpty()) continue;
        // Hashes the bounds as cut, so a uniform mark that grew only outside the area leaves the
        // same trace.
        auto hash = mixHash(mixHash(mark.look, pair(bounds.left, bounds.top)), pair(bounds.right, bounds.bottom));
        // Tells apart marks whose cut bounds agree though their content has shifted, such as a
        // long text that fills the area before and after.
        if (!mark.isUniform) hash = mixHash(hash, pair(mark.anchor.x + distance.x, mark.anchor.y + distance.y));
        traces.push_back({hash, bounds});
    }
    return traces;
}

/// Pairs equal traces off in order. Whatever is left on either side is damage.
void compare(const std::vector<Trace>& before, const std::vector<Trace>& after, Damage& damage) {
    auto unpaired = before.begin();
    for (const auto& trace : after) {
        // Looks only past the last pair, so drawing order counts: with A B before and B A after, B
        // pairs off, and A is damage on both sides.
        const auto match = std::ranges::find(unpaired, before.end(), trace.hash, &Trace::hash);
        if (match == before.end()) {
            damage.add(trace.bounds);
            continue;
        }
        for (; unpaired != match; ++unpaired) damage.add(unpaired->bounds);
        ++unpaired;
    }
    for (; unpaired != before.end(); ++unpaired) damage.add(unpaired->bounds);
}

} // namespace

void Renderer::resize(int width, int height) {
    // An equal size keeps the pixels. Any other leaves them undefined, and without a shown list
    // the next plan paints the whole surface.
    if (surface_.bounds() == PixelRect{0, 0, width, height}) return;
    surface_.resize(width, height);
    shown_.reset();
    planned_.reset();
}

std::vector<PixelRect> Renderer::render(DisplayList list) {
    auto changed = plan(std::move(list));
    paint();
    return changed;
}

std::vector<PixelRect> Renderer::plan(DisplayList list) {
    auto marks = marksOf(list.commands);
    const auto scroll = shown_ ? bestScroll(*shown_, list) : Scroll{};
    const auto moved = scroll.destination();

    Damage damage;
    const auto compareStill = [&](PixelRect area) { compare(tracesIn(area, marks_), tracesIn(area, marks), damage); };
    if (!shown_) {
        damage.add(surface_.bounds());
    } else if (moved.isEmpty()) {
        compareStill(surface_.bounds());
    } else {
        // The strip that the scroll uncovers gets no moved pixels, so it is painted without
        // comparing.
        for (const auto& band : bandsAround(moved, scroll.viewport)) damage.add(band);
        for (const auto& band : bandsAround(scroll.viewport, surface_.bounds())) compareStill(band);
        // Old marks are shifted as their pixels will be, so content that merely scrolled pairs
        // off.
        compare(tracesIn(moved, marks_, scroll.distance), tracesIn(moved, marks), damage);
    }

    planned_ = Plan{std::move(list), std::move(marks), {moved, scroll.distance}, damage.areas()};
    auto changed = planned_->damage;
    if (!moved.isEmpty()) changed.push_back(moved);
    return changed;
}

PixelMove Renderer::plannedMove() const {
    return planned_ ? planned_->move : PixelMove{};
}

void Renderer::paint(const std::vector<PixelRect>& lost, PixelRect movedAlready) {
    if (!planned_) {
        if (shown_) {
            for (const auto& area : lost) surface_.paint(shown_->commands, area);
        }
        return;
    }
    auto plan = *std::exchange(planned_, std::nullopt);
    const auto& [moved, distance] = plan.move;
    movedAlready = movedAlready.intersection(moved);
    if (!movedAlready.isEmpty()) {
        for (const auto& band : bandsAround(movedAlready, moved)) {
            if (!band.isEmpty()) plan.damage.push_back(band);
        }
    } else if (lost.empty()) {
        // Must come before the painting below, which could overwrite pixels that the move has yet
        // to read.
        if (!moved.isEmpty()) surface_.move(moved, distance);
    } else if (!moved.isEmpty()) {
        // The lost pixels may be ones that the move would read, so its destination is painted
        // instead.
        plan.damage.push_back(moved);
    }
    plan.damage.insert(plan.damage.end(), lost.begin(), lost.end());
    for (const auto& area : plan.damage) surface_.paint(plan.list.commands, area);

    shown_ = std::move(plan.list);
    marks_ = std::move(plan.marks);
}

} // namespace platform
