#pragma once

#include "Platform/Export.h"
#include "Platform/Graphics/Color.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Context;
class Element;
class View;

/// What a `View` handle points to.
class PLATFORM_API ViewDescription {
public:
    virtual ~ViewDescription() = default;

    virtual std::unique_ptr<Element> makeElement(Element& parent) const = 0;
    /// Whether this is a button, bare or within modifiers.
    virtual bool isButton() const { return false; }
};

/// The description of a view that is made of other views.
class PLATFORM_API Composite : public ViewDescription {
public:
    std::unique_ptr<Element> makeElement(Element& parent) const final;
    virtual View body(Context& context) const = 0;
};

/// A view type is a value with `View body() const`, or `View body(Context&) const` when it has state.
template <class T>
concept ViewType =
    requires(const T& view) { view.body(); } || requires(const T& view, Context& context) { view.body(context); };

/// Any view: an immutable handle that is cheap to copy.
/// A view keeps its state while it keeps its type and its place, and is not built again while its handle is the same.
class PLATFORM_API View {
public:
    /// Shows nothing and takes no place.
    View() = default;
    View(Color color);

    template <ViewType T>
    View(T view)
        : description_(std::make_shared<const CompositeOf<T>>(std::move(view))) {}

    explicit View(std::shared_ptr<const ViewDescription> description)
        : description_(std::move(description)) {}

    /// Null for the empty view.
    const ViewDescription* description() const { return description_.get(); }

    bool operator==(const View&) const = default;

private:
    template <class T>
    class CompositeOf final : public Composite {
    public:
        explicit CompositeOf(T view)
            : view_(std::move(view)) {}

        View body([[maybe_unused]] Context& context) const override {
            if constexpr (requires { view_.body(context); })
                return view_.body(context);
            else
                return view_.body();
        }

    private:
        T view_;
    };

    std::shared_ptr<const ViewDescription> description_;
};

inline View EmptyView() {
    return {};
}

template <class T>
concept ViewLike = std::convertible_to<T, View>;

using Views = std::vector<View>;

template <ViewLike... Children>
Views makeViews(Children&&... children) {
    Views views;
    views.reserve(sizeof...(children));
    (views.emplace_back(std::forward<Children>(children)), ...);
    return views;
}

/// Wraps a view: `view | padding(8) | background(color)`. On a group or a list it applies to each element.
using Modifier = std::function<View(View)>;

inline View operator|(View view, const Modifier& modifier) {
    return modifier(std::move(view));
}

} // namespace platform
