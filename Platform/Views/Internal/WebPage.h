#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Foundation/Url.h"
#include "Platform/Graphics/Picture.h"
#include "Platform/Tree/Internal/Tree.h"

namespace platform {

/// A page of the web engine. In a real window it lies over the host's pixels and takes its own input.
class WebPage {
public:
    /// Null where there is no web engine. `onChange` is called when `picture` has changed.
    static std::unique_ptr<WebPage> make(const Window& window, const Action& onChange);

    virtual ~WebPage() = default;

    virtual void load(const Url& url) = 0;
    /// Only `visible` is seen, which may be empty. Both are in the window.
    virtual void place(const Rect& frame, const Rect& visible) = 0;

    /// What the host is to draw in the page's place; null while the page shows itself.
    virtual PictureRef picture() = 0;
    /// Whether the page has loaded, or failed to, and was drawn since.
    virtual bool isReady() const = 0;
};

} // namespace platform
