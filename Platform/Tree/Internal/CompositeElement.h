#pragma once

#include "Platform/Tree/Animation.h"
#include "Platform/Tree/Context.h"
#include "Platform/Tree/Internal/Element.h"

namespace platform {

/// Runs a view's body, and again whenever something that it read has changed.
class CompositeElement final : public Element {
public:
    using Element::Element;

    void rebuildIfStale();
    void collectBoxes(Boxes& boxes) const override { content_.collectBoxes(boxes); }

private:
    void refresh() override;
    void activityChanged() override;

    void markStale();
    void build();

    Context context_;
    Child content_;
    /// Subscribed to what the last build read.
    Source::Listener listener_;
    std::optional<Animation> animation_;
    bool isStale_ = false;
};

} // namespace platform
