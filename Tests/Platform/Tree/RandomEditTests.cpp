/*
 * Checks that a tree updated in place ends up the same as one built from scratch. A seeded
 * generator grows nodes that are states of their own, and random edits write to those states while
 * one host stays open. After each step a second host is opened on the same states and scrolled to
 * the same offset, and the two must agree on the number of nodes on screen, the text frames and
 * the pixels.
 */
#include "Platform/Rendering/Surface.h"
#include "Tests/Platform/ViewTesting.h"

#include <random>

namespace platform {
namespace {

/// A random tree is made of these. Each is a state of its own, so that an edit rebuilds only from there down.
struct Node;
using NodeRef = Binding<Node>;

// The numbers are raw draws: NodeView reduces kind and modifier modulo 14, so 99 acts as 1, and
// takes sizes, spacings and flags from number.
struct Node {
    unsigned kind = 0;
    unsigned modifier = 0;
    unsigned number = 0;
    // Keys are drawn from 0 to 3, so siblings often share one, and equal keys must then be told
    // apart by their order. Copying a node copies the references, so both copies lead to the same
    // children.
    std::vector<std::pair<int, NodeRef>> children;
};

struct NodeView {
    NodeRef node;
    /// How many of the nodes are on screen.
    int* shown;

    // Reading the node here makes this view depend on it, so a write rebuilds from this view down.
    // The counters wrap the decorated view, so a change of id or cover in the decoration acts
    // inside them.
    View body() const {
        const auto value = node.get();
        return decorated(content(value), value)
            | onAppear([shown = shown] { ++*shown; })
            | onDisappear([shown = shown] { --*shown; });
    }

    static Color color(const Node& value) {
        return Color::hex(value.number * 0x9E3779).opacity(0.4 + value.number % 2);
    }

    View content(const Node& value) const {
        const auto number = value.number;
        const auto rows = [&](const Modifier& modifier) {
            return ForEach(value.children, &std::pair<int, NodeRef>::first,
                [shown = shown, modifier](const auto& child) { return NodeView{child.second, shown} | modifier; });
        };
        const auto list = rows([](View view) { return view; });
        // Lazy rows of one height, never empty: the lines not built yet stand where a fresh tree puts them.
        const auto lazyRows = rows([](View view) { return ZStack(Color::clear, view) | frame({.height = 14}); });
        // Kinds 0 to 3 ignore the children without discarding them, so a later change of kind can
        // bring a whole subtree back. Kind 7 with an even number shows nothing, which takes its
        // subtree off the screen.
        switch (value.kind % 14) {
        case 0: return Text(number % 2 ? "leek" : "a longer text that may wrap");
        case 1: return color(value) | frame({.width = number % 60, .height = number % 37});
        case 2: return Circle().stroke({.lineWidth = 2}) | frame({.maxWidth = 40, .maxHeight = 30});
        case 3: return number % 2 ? Spacer() : Divider();
        case 4: return HStack({.spacing = number % 9 / 2.0}, list);
        case 5: return VStack({.alignment = number % 2 ? leading : trailing}, list);
        case 6: return ZStack(list);
        case 7: return when(number % 2, list);
        case 8: return Button({}, list);
        case 9: return GeometryReader([list](const GeometryProxy&) { return VStack(list); });
        case 10: return Text("x") | background(list);
        case 11: return LazyVStack({.spacing = number % 5 * 2.0}, lazyRows);
        case 12: return LazyVGrid({.columns = 1 + number % 3}, lazyRows);
        default: return list;
        }
    }

    static View decorated(const View& view, const Node& value) {
        const auto number = value.number;
        switch (value.modifier % 14) {
        case 0: return view | padding(number % 12);
        case 1: return view | frame({.width = 30 + number % 90, .alignment = leading});
        case 2: return view | background(color(value));
        case 3: return view | overlay(Capsule().stroke(color(value)));
        case 4: return view | clipShape(RoundedRectangle(number % 3 * 6));
        case 5: return view | offset({number % 7 / 2.0, number % 5 / 2.0});
        case 6: return view | foregroundColor(color(value));
        case 7: return view | font(Font::system(10 + number % 9));
        case 8: return view | opacity(0.5);
        case 9: return view | shadow({.radius = 2, .x = 1});
        case 10: return view | id(number % 2);
        case 11: return view | covered(number % 3 == 0);
        default: return view;
        }
    }
};

class RandomTree {
public:
    explicit RandomTree(unsigned seed)
        : random_(seed) {
        for (int row = 0; row < 5; ++row) rows_.push_back(grow(3));
    }

    // The limit must not be zero, hence the + 1 wherever a position or a count in a possibly empty
    // list is drawn.
    unsigned below(std::size_t limit) { return unsigned(random_() % limit); }

    // The view keeps the address of the counter, so the counter must outlive the host that shows
    // it. The rows are copied, but the copies refer to the same states, so later edits still reach
    // views made earlier.
    View view(int& shown) const {
        const auto rows = ForEach(rows_.size(), [rows = rows_, shown = &shown](std::size_t index) {
            return VStack(NodeView{rows[index], shown}) | frame({.width = 200, .height = 90});
        });
        // Being translucent and fixed above the scrolled rows, it shows any pixels beneath it that
        // were not repainted.
        const auto floating = Capsule().fill(Color::blue.opacity(0.5)) | frame({.width = 80, .height = 30});
        return ZStack(Color::hex(0xEEEEDD), ScrollView(VStack(rows)) | padding(10), floating);
    }

    void edit() {
        // This is a copy, because growing a child below may reallocate nodes_. The list also keeps
        // nodes that were erased from the tree, so an edit may change nothing on screen.
        const auto target = nodes_[below(nodes_.size())];
        auto node = target.get();
        auto& children = node.children;
        switch (below(6)) {
        case 0: node.kind = below(100); break;
        case 1: node.modifier = below(100); break;
        case 2: node.number = below(1000); break;
        case 3: children.insert(children.begin() + below(children.size() + 1), {below(4), grow(1)}); break;
        case 4: std::ranges::shuffle(children, random_); break;
        default: children.erase(children.begin(), children.begin() + below(children.size() + 1)); break;
        }
        target.set(node);
    }

private:
    NodeRef grow(int depth) {
        // Depth 0 gives a leaf kind, 0 to 3, without children; above that, kinds 4 to 13 come with
        // one to three. The braces fix the order of the draws from left to right.
        Node node{depth ? 4 + below(10) : below(4), below(100), below(1000)};
        for (auto count = depth ? 1 + below(3) : 0; count > 0; --count) {
            node.children.emplace_back(below(4), grow(depth - 1));
        }
        return nodes_.emplace_back(NodeRef::variable(node));
    }

    std::mt19937 random_;
    std::vector<NodeRef> rows_;
    std::vector<NodeRef> nodes_;
};

std::vector<Rect> textFrames(const OffscreenHost& host) {
    std::vector<Rect> frames;
    const auto anyText = textContaining("");
    for (std::size_t index = 0; index < host.count(anyText); ++index) frames.push_back(host.frame(anyText.nth(index)));
    return frames;
}

class RandomEdits : public testing::TestWithParam<unsigned> {};

TEST_P(RandomEdits, LeaveTheFramesAndPixelsOfAFreshTree) {
    SCOPED_TRACE("seed " + std::to_string(GetParam()));
    const OffscreenOptions options{.size = {220, 240}, .scale = 1 + GetParam() % 3 / 2.0};
    // Lies inside the padding of 10 and clear of the floating capsule, so the wheel reaches the
    // scroll view.
    const Point onScrollView{15, 20};
    RandomTree tree(GetParam());
    int shown = 0;
    OffscreenHost edited(tree.view(shown), options);
    double scrolled = 0;

    for (int step = 0; step < 25; ++step) {
        edited.paintFrame();
        for (auto edits = tree.below(4); edits > 0; --edits) {
            if (tree.below(8))
                tree.edit();
            else
                withAnimation([&] { tree.edit(); });
        }
        // Five rows of 90 with four gaps of 8 are 482 high, and 220 of that is visible, so the
        // offset can reach 262. Targets stop at 238, so scrolling is not cut short and scrolled
        // stays the true offset.
        const double target = tree.below(2) ? scrolled : tree.below(120) * 2;
        edited.wheel(onScrollView, {0, std::exchange(scrolled, target) - target}, true);
        edited.flush();
        edited.paintFrame();
        // Animated edits must have finished, since the fresh tree starts out at the final values.
        ASSERT_TRUE(edited.settle());

        int shownAfresh = 0;
        OffscreenHost fresh(tree.view(shownAfresh), options);
        fresh.wheel(onScrollView, {0, -scrolled}, true);
        fresh.settle();
        edited.paintFrame();
        fresh.paintFrame();

        ASSERT_EQ(shown, shownAfresh) << "step " << step;
        ASSERT_EQ(textFrames(edited), textFrames(fresh)) << "step " << step;
        ASSERT_TRUE(std::ranges::equal(edited.surface().pixels(), fresh.surface().pixels())) << "step " << step;
    }
    // Emptying the window must balance each appearance still open with a disappearance.
    edited.show({});
    EXPECT_EQ(shown, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, testing::Range(1U, 13U));

} // namespace
} // namespace platform
