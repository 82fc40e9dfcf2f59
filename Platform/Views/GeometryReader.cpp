/*
 * Builds content from the size, safe area and frames that its box turns out to have. Layout
 * supplies the size and triggers the first build; after each layout pass, `follow` compares the
 * insets and the watched frames with what the content last saw and builds again if any differ.
 * Named spaces are marker boxes, found by walking up the parents.
 */
#include "Platform/Views/GeometryReader.h"

#include "Platform/Modifiers/Internal/SafeArea.h"
#include "Platform/Tree/Internal/BoxView.h"
#include "Platform/Tree/Internal/Subtree.h"
#include "Platform/Tree/Internal/Wrapper.h"
#include "Platform/Views/Stack.h"

#include <map>
#include <typeinfo>

namespace platform {
namespace {

using Builder = std::function<View(const GeometryProxy&)>;

class SpaceBox final : public WrapperBox {
public:
    using Props = std::string;
    using WrapperBox::WrapperBox;

    void configure(const std::string& name) { name_ = name; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// A body of its own, so that the state it reads is tracked.
struct Content {
    std::shared_ptr<const Builder> builder;
    GeometryProxy proxy;

    View body() const { return (*builder)(proxy); }
};

class ReaderBox final : public Box {
public:
    using Props = std::shared_ptr<const Builder>;

    explicit ReaderBox(Element& owner)
        : Box(owner)
        , content_(&owner) {
        // The content may keep a copy of the proxy for longer than this box lives, so the
        // reference is weak and a late call gets an empty frame.
        proxy_.frameIn = [ref = WeakRef(this)](const std::string& space) {
            auto* reader = ref.get();
            return reader ? reader->watch(space) : Rect{};
        };
        tree().addFollower(*this);
    }

    void configure(const Props& builder) {
        builder_ = builder;
        // Before the first placement the size is unknown, so that build is left to `arrange`.
        if (isPlaced()) build();
    }

    // Fills what is offered, with 10 for an absent side: a width of 200 and no height gives 200 by
    // 10.
    Size measure(const Proposal& proposal) override { return proposal.filled(); }

    void follow() override {
        const auto insets = safeAreaInsets(*this, tree().window);
        bool hasChanged = std::exchange(proxy_.safeAreaInsets, insets) != insets;
        for (auto& [space, frame] : watched_) {
            const auto present = frameIn(space);
            // `|=` doesn't short-circuit, so every watched frame is brought up to date even after
            // a change was found.
            hasChanged |= std::exchange(frame, present) != present;
        }
        if (hasChanged) build();
    }

private:
    void arrange(const Proposal& /*proposal*/) override {
        // The first placement builds even if the size equals the proxy's initial one, since
        // `content_` has no box until something is shown.
        if (std::exchange(proxy_.size, bounds().size) != bounds().size || !isPlaced()) build();
        content_.box()->place({}, Proposal::exactly(bounds().size));
    }

    void build() {
        // The stack makes the content a single box, as `showContainer` requires, whatever the
        // builder returns.
        setChildren({&content_.showContainer(ZStack({.alignment = topLeading}, Content{builder_, proxy_}))});
    }

    Rect frameIn(const std::string& name) const {
        const auto* box = parent();
        // Compared by type, which is cheaper than a cast on each of the many boxes above.
        for (; box; box = box->parent()) {
            // An exact type comparison suffices because `SpaceBox` is final. The nearest match
            // wins; with none, the walk ends with a null box.
            if (typeid(*box) == typeid(SpaceBox) && static_cast<const SpaceBox*>(box)->name() == name) break;
        }
        return transformTo(box)(bounds());
    }

    Rect watch(const std::string& space) {
        const auto frame = frameIn(space);
        // An entry that exists keeps its old frame, so that `follow` still notices the difference
        // and builds again.
        watched_.try_emplace(space, frame);
        return frame;
    }

    std::shared_ptr<const Builder> builder_;
    GeometryProxy proxy_;
    /// The frame in each space that was asked for, as the content last saw it.
    std::map<std::string, Rect> watched_;
    Subtree content_;
};

} // namespace

View GeometryReader(Builder content) {
    return makeBoxView<ReaderBox>(std::make_shared<const Builder>(std::move(content)));
}

Modifier coordinateSpace(std::string name) {
    return makeWrapper<SpaceBox>(std::move(name));
}

} // namespace platform
