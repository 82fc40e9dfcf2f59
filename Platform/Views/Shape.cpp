/*
 * Turns shapes into views that fill or stroke a path. A `Shape` wraps a function from a rectangle
 * to a path, and its fill and stroke methods hand a copy of it to a `ShapeBox`, which asks for the
 * path anew from its current bounds whenever it draws or tests a point.
 */
#include "Platform/Views/Shape.h"

#include "Platform/Tree/Internal/BoxView.h"

namespace platform {
namespace {

struct RoundedShape {
    double radius;

    Path path(const Rect& rect) const { return Path::roundedRect(rect, radius); }
};

struct CircleShape {
    Path path(const Rect& rect) const {
        const double side = std::min(rect.size.width, rect.size.height);
        // In 100 by 60 points this gives a centred square of side 60. Its radius is more than half
        // the side, so `roundedRect` has to limit it, as it must for the infinite radius of
        // `Capsule`.
        return Path::roundedRect({rect.center() - Point{side / 2, side / 2}, {side, side}}, side);
    }
};

struct Outline {
    StrokeStyle style;
    Trim trim;
    double inset = 0;
};

class ShapeBox final : public Box {
public:
    struct Props {
        Shape shape = Rectangle();
        /// Absent for the foreground colour.
        std::optional<Color> color;
        /// Absent for a fill.
        std::optional<Outline> outline;
    };

    using Box::Box;

    void configure(const Props& props) { props_ = props; }

    Size measure(const Proposal& proposal) override { return proposal.filled(); }

private:
    Color color() const { return props_.color.value_or(environment().foreground()); }

    void draw(const Canvas& canvas) override {
        const auto path = props_.shape.path(bounds());
        if (const auto& outline = props_.outline)
            canvas.stroke(path.inset(outline->inset), color(), outline->style, outline->trim);
        else
            canvas.fill(path, color());
    }

    bool isSolidAt(Point point) const override {
        // Only a filled shape is solid, and only inside its path; an outlined one is not, even on
        // its line.
        return !props_.outline && !color().isClear() && props_.shape.path(bounds()).contains(point);
    }

    Props props_;
};

} // namespace

View::View(Color color)
    : View(Rectangle().fill(color)) {}

Shape Shape::trim(double from, double to) const {
    auto shape = *this;
    // Both ends are brought into 0 to 1, so 1.5 becomes 1, but their order isn't changed. Only
    // strokes use the trim; a fill ignores it.
    shape.trim_ = {std::min(1.0, nonNegative(from)), std::min(1.0, nonNegative(to))};
    return shape;
}

View Shape::fill(Color color) const {
    return makeBoxView<ShapeBox>({*this, color});
}

View Shape::stroke(Color color, double lineWidth) const {
    return makeBoxView<ShapeBox>({*this, color, Outline{{lineWidth}, trim_}});
}

View Shape::stroke(StrokeStyle style) const {
    return makeBoxView<ShapeBox>({*this, std::nullopt, Outline{style, trim_}});
}

View Shape::strokeBorder(Color color, double lineWidth) const {
    // A stroke is centred on its path, so half the width is taken inwards: a line of 4 is inset by
    // 2 and covers the outer 4 points inside the shape.
    return makeBoxView<ShapeBox>({*this, color, Outline{{lineWidth}, trim_, bounded(lineWidth / 2)}});
}

View Shape::body() const {
    return makeBoxView<ShapeBox>({*this});
}

Shape Rectangle() {
    return RoundedShape{0};
}

Shape RoundedRectangle(double cornerRadius) {
    return RoundedShape{cornerRadius};
}

Shape Capsule() {
    return RoundedShape{infinity};
}

Shape Circle() {
    return CircleShape{};
}

} // namespace platform
