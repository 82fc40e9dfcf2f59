/*
 * Turns the content and popup views into a display list, one frame at a time. Between frames,
 * changes are only queued, and the first of them asks the host for a frame. A frame then rebuilds
 * stale elements, ticks boxes, lays out until nothing is dirty, runs the queued actions and
 * paints, in that order. The stale, ticking, presence and action lists are swapped out before they
 * are walked, so entries added during a walk wait for a later one.
 */
#include "Platform/Tree/Internal/Tree.h"

#include "Platform/Modifiers/Decoration.h"
#include "Platform/Modifiers/Frame.h"
#include "Platform/Modifiers/Padding.h"
#include "Platform/Tree/Internal/Box.h"
#include "Platform/Tree/Internal/CompositeElement.h"
#include "Platform/Tree/Internal/ScopedValue.h"
#include "Platform/Tree/Internal/Subtree.h"
#include "Platform/Views/Stack.h"

namespace platform {
namespace {

/// Lazy rows and geometry readers build while they are laid out. Each level of nesting takes a pass.
constexpr int mostLayoutPasses = 12;

} // namespace

Tree::Tree(Action onFrameNeeded)
    : onFrameNeeded_(std::move(onFrameNeeded))
    , root_(std::make_unique<Subtree>(*this, environment_)) {}

// The callback goes first, so that nothing torn down here can ask the host for a frame. Actions
// that are queued while the elements go still run, at the end.
Tree::~Tree() {
    onFrameNeeded_ = nullptr;
    root_.reset();
    runActions();
}

void Tree::setContent(View content) {
    content_ = std::move(content);
    requestFrame();
}

void Tree::setPopup(View popup) {
    popup_ = std::move(popup);
    requestFrame();
}

Box* Tree::rootBox() const {
    return root_->box();
}

void Tree::requestFrame() {
    // Only the first change after a frame calls out; later ones find the flag set until
    // `buildFrame` clears it.
    if (!std::exchange(hasChanges_, true) && onFrameNeeded_) onFrameNeeded_();
}

void Tree::noteStart(const Animation& started) {
    // Keeps the latest end: at 10 s, a start of 0.3 s gives 10.3 s, and one of 0.1 s after it
    // changes nothing.
    if (!started.isEndless()) animationsEnd_ = std::max(animationsEnd_, now_ + started.duration());
}

void Tree::requestTick(Box& box) {
    if (std::ranges::find(ticking_, &box, &WeakRef<Box>::get) == ticking_.end()) ticking_.emplace_back(&box);
    if (isBuilding_)
        noteMotion(Motion::finite);
    else
        requestFrame();
}

void Tree::addFollower(Box& box) {
    followers_.emplace_back(&box);
}

void Tree::scheduleRebuild(CompositeElement& element) {
    stale_.emplace_back(&element);
    requestFrame();
}

void Tree::fadeOut(std::vector<Command> commands) {
    if (!animation || animation->isEndless() || commands.empty()) return;
    ghosts_.push_back({std::move(commands), Animated<double>(0)});
    // The value rests at 0 and is displaced to 1, so the picture starts opaque and is dropped by
    // `record` once the motion is over.
    ghosts_.back().opacity.displace(1, *animation, now_);
}

DisplayList Tree::buildFrame() {
    const ScopedValue building(isBuilding_, true);
    now_ = MainQueue::shared().now();
    // Cleared before the work starts, so that a change made during the build counts towards the
    // next frame.
    hasChanges_ = false;
    motion_ = Motion::none;

    rebuild();
    for (const auto& ref : std::exchange(ticking_, {})) {
        if (auto* box = ref.get()) box->tick();
    }
    layOut();
    runActions();
    if (now_ < animationsEnd_) noteMotion(Motion::finite);
    return record();
}

void Tree::rebuild() {
    auto stale = std::exchange(stale_, {});
    // Must precede the sort, which dereferences each element for its depth.
    std::erase_if(stale, [](const auto& ref) { return !ref.get(); });
    // Parents first: they rebuild or remove what is below them.
    std::ranges::stable_sort(stale, {}, [](const auto& ref) { return ref.get()->depth(); });

    const Root root{content_, popup_, window.size, window.safeArea};
    if (!rootView_ || rootView_->first != root) {
        rootView_.emplace(root,
            VStack(content_) | padding(window.safeArea)
                | frame({.width = window.size.width, .height = window.size.height}) | overlay(popup_));
    }
    root_->showContainer(rootView_->second);
    for (const auto& ref : stale) {
        // Looked up again, since the rebuild of a parent may have removed this element.
        if (auto* element = ref.get()) element->rebuildIfStale();
    }
}

void Tree::layOut() {
    auto& root = *rootBox();
    for (int pass = 0; pass < mostLayoutPasses; ++pass) {
        root.place({}, Proposal::exactly(window.size));
        // Only the first pass lets boxes slide; corrections in later passes are placed without
        // this animation.
        layoutAnimation.reset();

        std::erase_if(followers_, [](const auto& ref) { return !ref.get(); });
        // By index, since a follower may add others.
        for (std::size_t index = 0; index < followers_.size(); ++index) {
            if (auto* box = followers_[index].get(); box && box->isPlaced() && box->isActive()) box->follow();
        }
        if (!root.needsLayout()) return;
    }
    // Reached only when the last pass still leaves layout to do, which is then left to another
    // frame.
    requestFrame();
}

void Tree::runActions() {
    const auto presences = std::exchange(presences_, {});
    for (const bool isOnScreen : {false, true}) {
        for (const auto& presence : presences) {
            // Skips presences of the other round and those with nothing new to tell: a view that
            // came and went before this call has both flags false, so neither action runs.
            if (presence->isOnScreen != isOnScreen || presence->hasAppeared == isOnScreen) continue;
            presence->hasAppeared = isOnScreen;
            if (const auto& action = isOnScreen ? presence->onAppear : presence->onDisappear) action();
        }
    }
    // Taken after the presence actions, so that what they queue through `afterUpdate` still runs
    // in this call.
    for (const auto& action : std::exchange(actions_, {})) action();
}

DisplayList Tree::record() {
    DisplayList list;
    list.commands.reserve(commandCount_);
    const Canvas canvas(list, window.size, window.scale);
    rootBox()->paint(canvas);

    std::erase_if(ghosts_, [this](const Ghost& ghost) { return ghost.opacity.motion(now_) == Motion::none; });
    for (const auto& ghost : ghosts_) {
        canvas.faded(
            ghost.opacity.at(now_), {{}, window.size}, [&](const Canvas& layer) { layer.replay(ghost.commands); });
        noteMotion(Motion::finite);
    }
    commandCount_ = list.commands.size();
    return list;
}

} // namespace platform
