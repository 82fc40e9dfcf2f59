/*
 * Makes views answer taps by putting a box with an action around them. A button is such a box that
 * also dims while pressed, around a row of labels with a default tint; the tap gesture is the bare
 * box.
 */
#include "Platform/Views/Button.h"

#include "Platform/Modifiers/Internal/EnvironmentEdit.h"
#include "Platform/Tree/Internal/Input.h"
#include "Platform/Tree/Internal/Wrapper.h"
#include "Platform/Views/Stack.h"

namespace platform {
namespace {

class TapBox : public WrapperBox, public Control {
public:
    using Props = Action;
    using WrapperBox::WrapperBox;

    void configure(const Action& action) { action_ = action; }

    // Whether the view is enabled is asked at the time of the tap, and an empty action is skipped.
    void tap(Point /*point*/) override {
        // A copy, in case the action takes the whole host away.
        if (const auto action = action_; action && environment().isEnabled) action();
    }

private:
    bool isSolidAt(Point /*point*/) const override { return true; }

    Action action_;
};

class ButtonBox final : public TapBox {
public:
    struct Props {
        static constexpr bool makesButton = true;
        Action action;
    };

    using TapBox::TapBox;

    // Hides the base's `configure`, since the element passes this class's own `Props` record, from
    // which the action is unpacked.
    void configure(const Props& props) { TapBox::configure(props.action); }

    void setPressed(bool isPressed) override {
        // A disabled button never shows as pressed, even if it is told to be.
        isPressed_ = isPressed && environment().isEnabled;
        redraw();
    }

private:
    void draw(const Canvas& canvas) override {
        const double pressedOpacity = environment().buttonStyle == ButtonStyle::plain ? 0.75 : 0.45;
        canvas.faded(
            isPressed_ ? pressedOpacity : 1, bounds(), [this](const Canvas& layer) { content().paint(layer); });
    }

    bool isPressed_ = false;
};

Modifier buttonTint() {
    return editEnvironment([](Environment& environment) {
        // A colour that was set further out wins, and a plain button keeps what surrounds it.
        if (environment.foregroundColor || environment.buttonStyle == ButtonStyle::plain) return;
        environment.foregroundColor = environment.isEnabled ? Color::blue : Color::gray;
    });
}

} // namespace

View Button(Action action, Views label) {
    // The tint lies inside the button's box, so it reaches the label alone.
    return Stack(Axis::horizontal, {}, std::move(label)) | buttonTint() | makeWrapper<ButtonBox>({std::move(action)});
}

Modifier onTapGesture(Action action) {
    return makeWrapper<TapBox>(std::move(action));
}

} // namespace platform
