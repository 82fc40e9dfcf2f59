/*
 * Finds boxes by text or image name, in drawing order or, with an anchor, nearest to it first.
 */
#include "Platform/Hosting/Internal/Search.h"

namespace platform {
namespace {

void collect(Box& box, Boxes& boxes) {
    // A box that is not placed or not active hides its whole subtree.
    if (!box.isPlaced() || !box.isActive()) return;
    boxes.push_back(&box);
    for (auto* child : box.children()) collect(*child, boxes);
}

bool isNamedBy(const Box& box, const Query& query) {
    using enum Query::Kind;
    const auto name = query.kind == text || query.kind == textPart ? box.text() : box.imageName();
    // Boxes without a name never match, not even an empty pattern.
    if (name.empty()) return false;
    return query.kind == text || query.kind == imageName ? name == query.pattern
                                                         : name.find(query.pattern) != name.npos;
}

/// How many steps lead up from `anchor` to a box that holds `box` too.
int remoteness(const Box& box, const Box& anchor) {
    // A box inside the anchor is 0 steps away and a sibling 1. Without a common ancestor the
    // result is the length of the anchor's whole chain.
    int steps = 0;
    for (const auto* ancestor = &anchor; ancestor; ancestor = ancestor->parent(), ++steps) {
        for (const auto* other = &box; other; other = other->parent()) {
            if (other == ancestor) return steps;
        }
    }
    return steps;
}

} // namespace

Boxes activeBoxes(Box* root) {
    Boxes boxes;
    if (root) collect(*root, boxes);
    return boxes;
}

Boxes matches(Box* root, const Query& query) {
    auto boxes = activeBoxes(root);
    std::erase_if(boxes, [&](const Box* box) { return !isNamedBy(*box, query); });
    if (!query.anchor) return boxes;

    // Recursive, as an anchor may have an anchor of its own.
    const auto anchors = matches(root, *query.anchor);
    // A missing anchor means no matches, rather than unsorted ones.
    if (query.anchor->index >= anchors.size()) return {};
    const auto& anchor = *anchors[query.anchor->index];
    // Stable, so equally near boxes keep their drawing order.
    std::ranges::stable_sort(boxes, {}, [&](const Box* box) { return remoteness(*box, anchor); });
    return boxes;
}

} // namespace platform
