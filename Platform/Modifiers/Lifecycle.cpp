/*
 * Turns changes in the tree into actions. A presence holds whether its element is on screen and
 * what to do when that flips, and the element reports the flips to the tree; a watched value hands
 * over its action when it differs from the last one. The navigation bar modifiers share a binding:
 * one puts it in the environment, the other sets it as its view comes and goes.
 */
#include "Platform/Modifiers/Lifecycle.h"

#include "Platform/Modifiers/Internal/EnvironmentEdit.h"
#include "Platform/Tree/Internal/Tree.h"

namespace platform {
namespace {

/// `Describe` sets the actions of a presence, given the environment.
template <class Describe>
class PresenceElement final : public ModifierElement<Describe> {
public:
    using ModifierElement<Describe>::ModifierElement;

    ~PresenceElement() override { setOnScreen(false); }

private:
    void refresh() override {
        // The actions are set before the presence can flip, so the first appearance already finds
        // its own.
        this->value()(*presence_, this->environment());
        this->showContent();
        setOnScreen(this->isActive());
    }

    void activityChanged() override {
        Element::activityChanged();
        setOnScreen(this->isActive());
    }

    void setOnScreen(bool isOnScreen) {
        // Reports a flip once and a repeat not at all, so refresh, activityChanged and the
        // destructor can each call this without knowing what the others did.
        if (std::exchange(presence_->isOnScreen, isOnScreen) != isOnScreen) this->tree().presenceChanged(presence_);
    }

    std::shared_ptr<Presence> presence_ = std::make_shared<Presence>();
};

template <class Describe>
Modifier withPresence(Describe describe) {
    return makeModifier<PresenceElement<Describe>>(std::move(describe));
}

struct Watch {
    AnyValue value;
    Action action;
};

class ChangeElement final : public ModifierElement<Watch> {
public:
    using ModifierElement::ModifierElement;

private:
    void refresh() override {
        showContent();
        // The first value has nothing to differ from and runs no action. A later change leaves its
        // action to the tree for after the update, so it doesn't run in the middle of this
        // refresh.
        if (last_ && !last_->equals(value().value) && value().action) tree().afterUpdate(value().action);
        last_ = value().value;
    }

    std::optional<AnyValue> last_;
};

class CoverElement final : public ModifierElement<bool> {
public:
    using ModifierElement::ModifierElement;

    void collectBoxes(Boxes& boxes) const override {
        // The content is still shown as an element while covered; what it loses is its place among
        // the boxes.
        if (!value()) ModifierElement::collectBoxes(boxes);
    }

private:
    void refresh() override {
        showContent();
        setCovered(value());
    }
};

} // namespace

Modifier onAppear(Action action) {
    return withPresence(
        [action = std::move(action)](Presence& presence, const Environment&) { presence.onAppear = action; });
}

Modifier onDisappear(Action action) {
    return withPresence(
        [action = std::move(action)](Presence& presence, const Environment&) { presence.onDisappear = action; });
}

Modifier onChangeOfValue(AnyValue value, Action action) {
    return makeModifier<ChangeElement>({std::move(value), std::move(action)});
}

Modifier covered(bool isCovered) {
    return makeModifier<CoverElement>(isCovered);
}

Modifier navigationBarHidden() {
    return withPresence([](Presence& presence, const Environment& environment) {
        // Without a binding from navigationBarState in the environment there is nothing to set, so
        // no actions are given.
        if (!environment.isNavigationBarHidden) return;
        presence.onAppear = [isHidden = *environment.isNavigationBarHidden] { isHidden.set(true); };
        presence.onDisappear = [isHidden = *environment.isNavigationBarHidden] { isHidden.set(false); };
    });
}

Modifier navigationBarState(Binding<bool> isHidden) {
    return editEnvironment(
        [isHidden = std::move(isHidden)](Environment& environment) { environment.isNavigationBarHidden = isHidden; });
}

} // namespace platform
