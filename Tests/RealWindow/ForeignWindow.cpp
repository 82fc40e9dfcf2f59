/*
 * Handles a window of another process: xdotool finds it and sends clicks and keys, while Xlib
 * reads its pixels and asks it to close. The id found by the constructor is what grabbing,
 * clicking and closing go by.
 */
#include "Tests/RealWindow/ForeignWindow.h"

#include "Tests/Support/Program.h"

#include <QDeadlineTimer>

#include <thread>

// Last, since its macros take common words.
#include <X11/Xutil.h>

namespace platform::test {
namespace {

// Returns after xdotool has ended, so calls act in order. `arguments` must not be empty.
std::string xdotool(const std::vector<std::string>& arguments) {
    const auto outcome = Program("xdotool", arguments).finish();
    if (outcome.status != 0) throw std::runtime_error("xdotool " + arguments.front() + " failed. " + outcome.errors);
    return outcome.output;
}

} // namespace

// `--sync` waits for a match, and the anchors demand the whole class name. Only the first id of
// the output is read.
ForeignWindow::ForeignWindow(const std::string& program)
    : id_(std::stoul(xdotool({"search", "--sync", "--onlyvisible", "--class", "^" + program + "$"}))) {
    display_ = {XOpenDisplay(nullptr), XCloseDisplay};
}

QImage ForeignWindow::grab() const {
    XWindowAttributes window{};
    XGetWindowAttributes(display_.get(), id_, &window);
    auto* image = XGetImage(display_.get(), id_, 0, 0, window.width, window.height, AllPlanes, ZPixmap);
    // Borrows the pixels of `image`. The conversion copies them, so it must precede XDestroyImage.
    const QImage pixels(reinterpret_cast<uchar*>(image->data), image->width, image->height, QImage::Format_RGB32);
    auto copy = pixels.convertToFormat(QImage::Format_RGB888);
    XDestroyImage(image);
    return copy;
}

bool ForeignWindow::waitUntil(const std::function<bool(const QImage&)>& condition) const {
    for (const QDeadlineTimer deadline(patience); !deadline.hasExpired();) {
        if (condition(grab())) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void ForeignWindow::click(Point point) const {
    // Drops the fraction: 292.7 becomes "292".
    const auto text = [](auto number) { return std::to_string(long(number)); };
    xdotool({"mousemove", "--window", text(id_), text(point.x), text(point.y), "click", "1"});
}

void ForeignWindow::press(const std::string& key) const {
    xdotool({"key", key});
}

void ForeignWindow::close() const {
    const auto atom = [&](const char* name) { return XInternAtom(display_.get(), name, False); };
    XEvent event{.xclient = {.type = ClientMessage, .window = id_, .message_type = atom("WM_PROTOCOLS"), .format = 32}};
    event.xclient.data.l[0] = long(atom("WM_DELETE_WINDOW"));
    XSendEvent(display_.get(), id_, False, NoEventMask, &event);
    // XSendEvent only queues the request; this sends it and waits until the server has processed
    // it.
    XSync(display_.get(), False);
}

} // namespace platform::test
