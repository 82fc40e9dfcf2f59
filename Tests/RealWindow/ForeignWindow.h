#pragma once

#include "Platform/Graphics/Geometry.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>

struct _XDisplay;

namespace platform::test {

/// Another program's window on the X display, as a user sees and handles it.
class ForeignWindow {
public:
    /// Waits for a window of the program so named. Throws `std::runtime_error` when none comes.
    explicit ForeignWindow(const std::string& program);

    QImage grab() const;
    /// Tells whether the window's pixels came to satisfy `condition`.
    bool waitUntil(const std::function<bool(const QImage&)>& condition) const;

    void click(Point point) const;
    /// As xdotool names keys. The pointer must be over the window.
    void press(const std::string& key) const;
    /// As the close button of a window manager does.
    void close() const;

private:
    std::shared_ptr<_XDisplay> display_;
    unsigned long id_ = 0;
};

} // namespace platform::test
