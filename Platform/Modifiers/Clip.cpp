/*
 * Boxes that hold their content to a shape, either in what is drawn or in what answers a touch.
 * The shape becomes a path over the current bounds whenever it is asked for, so it follows a
 * change of size.
 */
#include "Platform/Modifiers/Clip.h"

#include "Platform/Tree/Internal/Wrapper.h"

namespace platform {
namespace {

class ShapedBox : public WrapperBox {
public:
    using Props = Shape;
    using WrapperBox::WrapperBox;

    void configure(const Shape& shape) { shape_ = shape; }

protected:
    Path path() const { return shape_.path(bounds()); }

private:
    Shape shape_ = Rectangle();
};

class ClipBox final : public ShapedBox {
public:
    using ShapedBox::ShapedBox;

private:
    std::optional<Path> clip() const override { return path(); }

    void draw(const Canvas& canvas) override {
        canvas.clipped(path(), [this](const Canvas& inside) { content().paint(inside); });
    }
};

class ContentShapeBox final : public ShapedBox {
public:
    using ShapedBox::ShapedBox;

    // The path is laid over the box's own bounds, so the point is first taken relative to the
    // box's position.
    Box* hitTest(Point point) override { return path().contains(point - position()) ? Box::hitTest(point) : nullptr; }

private:
    bool isSolidAt(Point /*point*/) const override { return true; }
};

} // namespace

Modifier clipShape(Shape shape) {
    return makeWrapper<ClipBox>(std::move(shape));
}

Modifier contentShape(Shape shape) {
    return makeWrapper<ContentShapeBox>(std::move(shape));
}

} // namespace platform
