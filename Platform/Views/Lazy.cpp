/*
 * Builds the rows of long lists and grids on demand, as the visible span moves over them.
 * `configure` takes a new list and carries the built items over by key. `follow` builds the lines
 * near the visible span and drops those far from it, while `measure` and `arrange` work from
 * positions in `lines_`, where lines not yet built count with an estimated length. These steps
 * share `items_`, which is sorted by list index, so that the items of one line stand next to each
 * other.
 */
#include "Platform/Views/Lazy.h"

#include "Platform/Tree/Internal/BoxView.h"
#include "Platform/Tree/Internal/Input.h"
#include "Platform/Tree/Internal/Subtree.h"
#include "Platform/Views/Internal/LineExtents.h"

#include <map>

namespace platform {
namespace {

/// Beyond the visible part, in lengths of it: how far lines are on screen, and how far they keep their state.
constexpr double nearMargin = 0.25;
// With 800 points visible, lines within 200 points of either end are on screen, and lines within
// 2000 points stay built.
constexpr double keptMargin = 2.5;
/// Lines without length would otherwise all be in sight at once.
constexpr std::size_t mostItemsOnScreen = 512;
constexpr std::int64_t mostLanes = 256;
constexpr double narrowestLane = 10;

/// Items stand in lines along the axis; a line has one item in each lane. A stack has one lane.
struct Layout {
    Axis axis = Axis::vertical;
    StackOptions options;
    std::size_t lanes = 1;
    bool isGrid = false;
    /// Absent for lanes that share what is offered.
    std::optional<double> laneSize;

    bool operator==(const Layout&) const = default;
};

// Its length along the axis covers the whole list, built or not, so the scroll range shifts a
// little as estimates give way to measured lines.
class LazyBox final : public Box {
public:
    struct Props {
        Layout layout;
        ForEach list;
    };

    explicit LazyBox(Element& owner)
        : Box(owner) {
        tree().addFollower(*this);
    }

    void configure(const Props& props) {
        assign(layout_, props.layout);
        list_ = props.list;
        // Without lanes the count is 0, which keeps the divisions by `lanes` here and in `lineOf`
        // from being reached.
        assign(count_, layout_.lanes ? list_->size() : 0);
        // Rounds up: 10 items in 3 lanes give 9 / 3 + 1 = 4 lines.
        lines_.setCount(count_ ? (count_ - 1) / layout_.lanes + 1 : 0);
        matchItems();
        // The first line gives an estimate for the others.
        if (items_.empty() && count_) build(0);
        adoptItems();
    }

    Size measure(const Proposal& proposal) override {
        return cached(proposal, [&] {
            const auto breadth = proposal[across(layout_.axis)];
            const double widestItem = measureLines(itemProposal(breadth));
            Size size;
            // Each line's pitch includes the spacing after it, so the spacing after the last line
            // is taken off again.
            size[layout_.axis] = count_ ? nonNegative(lines_.start(lines_.count()) - spacing()) : 0;
            size[across(layout_.axis)] = layout_.isGrid
                ? nonNegative(laneStart(layout_.lanes, breadth) - defaultSpacing)
                : layout_.axis == Axis::vertical ? breadth.value_or(widestItem)
                                                 : widestItem;
            return size;
        });
    }

    // Each new line is measured at once, so the test for the next line uses real lengths and not
    // the estimate. Once the lines in reach are known, items beyond the kept range are destroyed
    // together with their state.
    void follow() override {
        const auto [start, end] = visibleSpan();
        const double near = (end - start) * nearMargin;
        const auto firstNear = lines_.lineAt(start - near);
        auto endNear = firstNear;
        bool hasBuilt = false;
        for (; endNear < lines_.count() && lines_.start(endNear) < end + near; ++endNear) {
            // The limit counts items, not lines: with 4 lanes it is reached after 128 lines.
            if ((endNear - firstNear) * layout_.lanes >= mostItemsOnScreen) break;
            if (!build(endNear)) continue;
            hasBuilt = true;
            measureLines(itemProposal(breadth_));
        }

        const double kept = (end - start) * keptMargin;
        const auto firstKept = lines_.lineAt(start - kept);
        const auto lastKept = lines_.lineAt(end + kept);
        std::erase_if(items_, [&](const auto& entry) {
            const auto line = lineOf(entry.first);
            // `endNear` is included so that lines built by the loop above are not dropped again at
            // once.
            return line < firstKept || line > std::max(lastKept, endNear);
        });
        for (const auto& [index, item] : items_) {
            // Lines that are kept but not near remain built and are merely covered, which is how
            // they hold their state off screen.
            item.subtree->setCovered(lineOf(index) < firstNear || lineOf(index) >= endNear);
        }
        if (hasBuilt) adoptItems();
    }

private:
    struct Item {
        Key key;
        std::unique_ptr<Subtree> subtree;
    };

    void arrange(const Proposal& proposal) override {
        const auto axis = layout_.axis;
        // Remembered for `follow`, which gets no proposal but has to measure new lines with the
        // same offer.
        breadth_ = proposal[across(axis)];
        const auto offer = itemProposal(breadth_);
        measureLines(offer);
        for (const auto& [index, item] : items_) {
            const auto line = lineOf(index);
            Rect cell;
            cell.origin[axis] = lines_.start(line);
            // The pitch without its spacing, so the cell is as long as the longest item of the
            // line.
            cell.size[axis] = lines_.start(line + 1) - lines_.start(line) - spacing();
            cell.origin[across(axis)] = laneStart(index % layout_.lanes, breadth_);
            cell.size[across(axis)] = layout_.isGrid ? laneSize(breadth_) : bounds().size[across(axis)];

            auto& box = *item.subtree->box();
            // An item smaller than its cell is placed in it by the alignment of the options.
            box.place(cell.origin + layout_.options.alignment.origin(box.measure(offer), cell.size), offer);
        }
    }

    double spacing() const { return bounded(layout_.options.spacing.value_or(defaultSpacing)); }
    std::size_t lineOf(std::size_t index) const { return index / layout_.lanes; }

    // Shares the breadth after adding one gap, since n lanes have only n - 1 gaps between them.
    // With a gap of 8, 3 lanes in 316 points get (316 + 8) / 3 - 8 = 100 each. An absent breadth
    // counts as 0 and gives the narrowest lane.
    double laneSize(std::optional<double> breadth) const {
        if (layout_.laneSize) return *layout_.laneSize;
        const auto lanes = double(std::max<std::size_t>(layout_.lanes, 1));
        return std::max(narrowestLane, bounded((breadth.value_or(0) + defaultSpacing) / lanes - defaultSpacing));
    }

    double laneStart(std::size_t lane, std::optional<double> breadth) const {
        return double(lane) * (laneSize(breadth) + defaultSpacing);
    }

    // The length along the axis is left open, so that each item chooses its own.
    Proposal itemProposal(std::optional<double> breadth) const {
        return Proposal{}.with(across(layout_.axis), layout_.isGrid ? laneSize(breadth) : breadth);
    }

    /// Notes the lengths of the built lines, and returns the greatest breadth of an item.
    double measureLines(const Proposal& offer) {
        double widest = 0;
        // The outer loop takes one line at a time and the inner one its items, which relies on the
        // order of the map. The longest item sets the pitch.
        for (auto item = items_.begin(); item != items_.end();) {
            const auto line = lineOf(item->first);
            double length = 0;
            for (; item != items_.end() && lineOf(item->first) == line; ++item) {
                const auto size = item->second.subtree->box()->measure(offer);
                length = std::max(length, size[layout_.axis]);
                widest = std::max(widest, size[across(layout_.axis)]);
            }
            lines_.setPitch(line, bounded(nonNegative(length + spacing())));
        }
        return widest;
    }

    /// What the scroll view around shows along the axis, or else the window, in this box's coordinates.
    std::pair<double, double> visibleSpan() {
        const auto* scrollView = scrollViewAround(this, layout_.axis);
        const auto viewport = scrollView ? scrollView->bounds() : Rect{{}, tree().window.size};
        // Maps the viewport back into this box, so scrolling shows up as a moving span while the
        // lines stay where they are.
        const auto visible = transformTo(scrollView).inverted()(viewport);
        const double start = bounded(visible.origin[layout_.axis]);
        return {start, start + bounded(visible.size[layout_.axis])};
    }

    /// Builds what is missing of a line, out of sight. Tells whether anything was.
    bool build(std::size_t line) {
        bool hasBuilt = false;
        for (auto index = line * layout_.lanes; index < count_ && lineOf(index) == line; ++index) {
            if (items_.contains(index)) continue;
            Item item{list_->key(index), std::make_unique<Subtree>(&owner())};
            item.subtree->setCovered(true);
            keep(index, std::move(item));
            hasBuilt = true;
        }
        return hasBuilt;
    }

    // Shows the current list's row, which fills a new subtree and refreshes one carried over. The
    // index must be free, as `emplace` would not replace an item.
    void keep(std::size_t index, Item item) {
        item.subtree->showContainer(Stack(layout_.axis, layout_.options, {list_->row(index)})).keepRecording();
        items_.emplace(index, std::move(item));
    }

    /// Moves each built item to where its key stands in the new list, and drops those whose key has gone.
    void matchItems() {
        // If a row is inserted before A, B and C, all three keys differ at their old indices and
        // become loose. The scan below then finds them at 1, 2 and 3, and index 0 stays unbuilt
        // until its line is needed.
        std::vector<Item> loose;
        for (auto& [index, item] : std::exchange(items_, {})) {
            if (index < count_ && list_->key(index) == item.key)
                keep(index, std::move(item));
            else
                loose.push_back(std::move(item));
        }
        if (!loose.empty()) invalidateLayout();
        // Stops as soon as every loose item has a place, but runs through the whole list when a
        // key has gone. An item is taken out once placed, so a repeated key cannot claim it twice.
        for (std::size_t index = 0; index < count_ && !loose.empty(); ++index) {
            if (items_.contains(index)) continue;
            if (const auto item = std::ranges::find(loose, list_->key(index), &Item::key); item != loose.end()) {
                keep(index, std::move(*item));
                loose.erase(item);
            }
        }
    }

    void adoptItems() {
        Boxes boxes;
        for (const auto& [index, item] : items_) boxes.push_back(item.subtree->box());
        setChildren(std::move(boxes));
    }

    Layout layout_;
    std::optional<ForEach> list_;
    std::size_t count_ = 0;
    std::optional<double> breadth_;
    LineExtents lines_;
    std::map<std::size_t, Item> items_;
};

View grid(Axis axis, std::int64_t lanes, std::optional<double> laneSize, double spacing, ForEach cells) {
    // Clamped before the cast, as a negative number would turn into a huge unsigned one.
    const auto count = std::size_t(std::clamp<std::int64_t>(lanes, 0, mostLanes));
    return makeBoxView<LazyBox>({{axis, {.spacing = spacing}, count, true, laneSize}, std::move(cells)});
}

} // namespace

View LazyVStack(StackOptions options, ForEach rows) {
    return makeBoxView<LazyBox>({{Axis::vertical, options}, std::move(rows)});
}

View LazyHStack(StackOptions options, ForEach items) {
    return makeBoxView<LazyBox>({{Axis::horizontal, options}, std::move(items)});
}

View LazyVGrid(VGridOptions options, ForEach cells) {
    return grid(Axis::vertical, options.columns, std::nullopt, options.spacing, std::move(cells));
}

View LazyHGrid(HGridOptions options, ForEach cells) {
    const double rowHeight = bounded(nonNegative(options.rowHeight));
    return grid(Axis::horizontal, options.rows, rowHeight, options.spacing, std::move(cells));
}

} // namespace platform
