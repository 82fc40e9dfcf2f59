#pragma once

#include "Platform/Rendering/DisplayList.h"
#include "Platform/Tree/Internal/Animated.h"
#include "Platform/Tree/Internal/Environment.h"
#include "Platform/Tree/Internal/WeakRef.h"
#include "Platform/Tree/View.h"

namespace platform {

class Box;
class Canvas;
class CompositeElement;
class Subtree;
struct NativeWindow;

struct Window {
    Size size;
    double scale = 1;
    EdgeInsets safeArea;
    /// Whether web views and video players may start their engines.
    bool showsEmbeddedContent = false;
    /// The backend's; null for a windowless host.
    const NativeWindow* native = nullptr;
};

/// The appear and disappear actions of one view. It outlives the view until the last of them has run.
struct Presence {
    Action onAppear;
    Action onDisappear;
    bool isOnScreen = false;
    bool hasAppeared = false;
};

/// The elements and boxes of one host, and the work that waits for its next frame.
class Tree {
public:
    explicit Tree(Action onFrameNeeded);
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    ~Tree();

    /// Shown from the next frame on, centred in the window's safe area.
    void setContent(View content);
    /// Shown in front of the content from the next frame on, and offered the whole window.
    void setPopup(View popup);
    const View& popup() const { return popup_; }
    /// Rebuilds, lays out, runs the actions that follow from it, and records the picture.
    DisplayList buildFrame();

    /// Null before the first frame.
    Box* rootBox() const;
    /// Whether something has changed since the last frame.
    bool hasChanges() const { return hasChanges_; }
    /// What moved in the last frame.
    Motion motion() const { return motion_; }
    /// The time of the frame that is being built, or was built last.
    Seconds now() const { return now_; }

    void requestFrame();
    void noteMotion(Motion motion) { motion_ = std::max(motion_, motion); }
    /// Has frames drawn until an animation that starts now is over, unless it is endless.
    void noteStart(const Animation& started);
    void requestTick(Box& box);
    void addFollower(Box& box);
    void scheduleRebuild(CompositeElement& element);
    void presenceChanged(std::shared_ptr<Presence> presence) { presences_.push_back(std::move(presence)); }
    void afterUpdate(Action action) { actions_.push_back(std::move(action)); }
    /// Lets the last picture of a removed view fade away.
    void fadeOut(std::vector<Command> commands);

    Window window;
    /// The animation of the rebuild under way.
    std::optional<Animation> animation;
    /// The animation with which boxes slide in this frame's layout.
    std::optional<Animation> layoutAnimation;
    std::size_t boxCount = 0;

private:
    struct Ghost {
        std::vector<Command> commands;
        Animated<double> opacity;
    };

    /// What the view at the root is made of.
    struct Root {
        View content;
        View popup;
        Size size;
        EdgeInsets safeArea;

        bool operator==(const Root&) const = default;
    };

    void rebuild();
    void layOut();
    void runActions();
    DisplayList record();

    Action onFrameNeeded_;
    View content_;
    View popup_;
    Environment environment_;
    Seconds now_{};
    Seconds animationsEnd_{};
    Motion motion_ = Motion::none;
    bool hasChanges_ = false;
    bool isBuilding_ = false;
    std::vector<WeakRef<CompositeElement>> stale_;
    std::vector<WeakRef<Box>> ticking_;
    std::vector<WeakRef<Box>> followers_;
    std::vector<std::shared_ptr<Presence>> presences_;
    std::vector<Action> actions_;
    std::vector<Ghost> ghosts_;
    /// Of the last frame, which the next makes room for at once.
    std::size_t commandCount_ = 0;
    std::unique_ptr<Subtree> root_;
    /// Kept while what it is made of stays, since the same view is shown again at no cost.
    std::optional<std::pair<Root, View>> rootView_;
};

} // namespace platform
