/*
 * Draws content through a transform, an opacity, a canvas effect or a capture. Values that can
 * animate are kept as animated targets: configure moves the target, and draw samples it at the
 * tree's current time. The factories at the end bring numbers into range before a box sees them.
 */
#include "Platform/Modifiers/Effects.h"

#include "Platform/Tree/Internal/Wrapper.h"

namespace platform {
namespace {

/// A box that transforms its content by one animated value.
template <class T, Transform (*transform)(T value, Point center)>
class TransformBox final : public WrapperBox {
public:
    using Props = T;
    using WrapperBox::WrapperBox;

    void configure(T value) { animate(value_, value); }

private:
    // Takes the centre from the current bounds, so a turn or a scale stays about the middle when
    // the box changes size.
    Transform contentTransform() const override { return transform(value_.at(tree().now()), bounds().center()); }

    void draw(const Canvas& canvas) override {
        keepDrawing(value_, canvas);
        content().paint(canvas.transformed(contentTransform()));
    }

    Animated<T> value_;
};

Transform moved(Point distance, Point /*center*/) {
    return Transform::translation(distance);
}

Transform turned(double angle, Point center) {
    return Transform::about(center, radians(angle), 1);
}

Transform scaled(double scale, Point center) {
    return Transform::about(center, {}, scale);
}

class OpacityBox final : public WrapperBox {
public:
    using Props = double;
    using WrapperBox::WrapperBox;

    void configure(double opacity) { animate(opacity_, opacity); }

    // Goes by the target, not by the value on screen: a view that fades from 1 to 0 stops
    // answering at once, and one that fades from 0 to 1 answers from the start.
    Box* hitTest(Point point) override { return opacity_.target() > 0 ? Box::hitTest(point) : nullptr; }

private:
    void draw(const Canvas& canvas) override {
        keepDrawing(opacity_, canvas);
        canvas.faded(opacity_.at(tree().now()), bounds(), [this](const Canvas& layer) { content().paint(layer); });
    }

    Animated<double> opacity_;
};

template <class Effect>
class EffectBox final : public WrapperBox {
public:
    using Props = Effect;
    using WrapperBox::WrapperBox;

    void configure(const Effect& effect) { effect_ = effect; }

private:
    void draw(const Canvas& canvas) override {
        canvas.layered(effect_, bounds(), [this](const Canvas& layer) { content().paint(layer); });
    }

    Effect effect_{};
};

class TransitionBox final : public WrapperBox {
public:
    using Props = std::monostate;
    using WrapperBox::WrapperBox;

    ~TransitionBox() override {
        // A box that is no longer active leaves nothing behind. Otherwise the tree takes over the
        // commands of the last drawing, which can fade out without the content they came from.
        if (isActive()) tree().fadeOut(std::move(lastPicture_));
    }

    void configure(Props /*props*/) {}

private:
    /// Drawn afresh each frame, so that the last picture stands where the box was drawn last.
    void draw(const Canvas& canvas) override {
        invalidateDrawing();
        lastPicture_ = canvas.captured([this](const Canvas& layer) { content().paint(layer); });
    }

    std::vector<Command> lastPicture_;
};

} // namespace

Modifier offset(Point distance) {
    return makeWrapper<TransformBox<Point, moved>>({bounded(distance.x), bounded(distance.y)});
}

Modifier rotationEffect(Angle angle) {
    return makeWrapper<TransformBox<double, turned>>(bounded(angle.radians));
}

Modifier scaleEffect(double scale) {
    return makeWrapper<TransformBox<double, scaled>>(bounded(scale));
}

Modifier opacity(double opacity) {
    // Keeps the value between 0 and 1, so 1.5 is drawn as 1.
    return makeWrapper<OpacityBox>(std::min(1.0, nonNegative(opacity)));
}

Modifier brightness(double amount) {
    return makeWrapper<EffectBox<draw::Brightness>>({std::clamp(bounded(amount), -1.0, 1.0)});
}

Modifier shadow(ShadowOptions options) {
    constexpr double widestBlur = 100;
    // A radius of 250 becomes 100, and one of -5 becomes 0.
    const double radius = std::min(widestBlur, nonNegative(options.radius));
    return makeWrapper<EffectBox<draw::Shadow>>({options.color, radius, {bounded(options.x), bounded(options.y)}});
}

Modifier opacityTransition() {
    return makeWrapper<TransitionBox>({});
}

} // namespace platform
