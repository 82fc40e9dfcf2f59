#pragma once

#include "Platform/Hosting/OffscreenHost.h"
#include "Platform/UI.h"

#include <gmock/gmock.h>

namespace platform {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.minX() << ", " << rect.minY() << ") " << rect.size.width << " x " << rect.size.height;
}

/// A view whose body is a function.
struct Body {
    std::function<View(Context&)> build;

    View body(Context& context) const { return build(context); }
};

/// A button that counts its taps after its name, which shows whether a view kept its state.
struct Counter {
    std::string name;

    View body(Context& context) const {
        const auto count = context.state(0);
        return Button([count] { count.set(count.get() + 1); }, Text(name + std::to_string(count.get())));
    }
};

/// A black picture that takes what it is offered, and that tests find by its name.
inline View patch(std::string name, Size ideal = {10, 10}) {
    const auto svg = formatted(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="%.0f" height="%.0f"><path d="M0 0H999V999H0z"/></svg>)",
        {ideal.width, ideal.height});
    return Image(Picture::decode(svg, std::move(name))).resizable();
}

inline View block(std::string name, double width, double height) {
    return patch(std::move(name)) | frame({.width = width, .height = height});
}

/// Puts `view` in the window's top-leading corner.
inline View cornered(View view) {
    return std::move(view)
        | frame({.minWidth = 0, .maxWidth = infinity, .minHeight = 0, .maxHeight = infinity, .alignment = topLeading});
}

/// What happened, in order.
class Events {
public:
    Action note(std::string event) const {
        return [events = events_, event = std::move(event)] { events->push_back(event); };
    }

    /// Notes "+name" and "-name" as the view appears and disappears.
    Modifier presence(const std::string& name) const {
        return [appear = note("+" + name), disappear = note("-" + name)](View view) {
            return std::move(view) | onAppear(appear) | onDisappear(disappear);
        };
    }

    std::vector<std::string> take() const { return std::exchange(*events_, {}); }

private:
    std::shared_ptr<std::vector<std::string>> events_ = std::make_shared<std::vector<std::string>>();
};

} // namespace platform
