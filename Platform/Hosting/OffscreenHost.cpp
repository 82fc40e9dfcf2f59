/*
 * Runs a view tree without a window, on the main queue's clock, which moves only as far as it is
 * told to here. `flush` does all work due at the present instant, `advance` moves the clock in
 * steps, and `settle` advances until finite animations are over. The input methods find boxes by
 * query, send pointer or key events as a window would, and then settle. Queries that need a box
 * throw when there is none.
 */
#include "Platform/Hosting/OffscreenHost.h"

#include "Platform/Foundation/Unicode.h"
#include "Platform/Foundation/UrlSession.h"
#include "Platform/Hosting/Internal/PointerRouter.h"
#include "Platform/Hosting/Internal/Search.h"
#include "Platform/Rendering/Surface.h"
#include "Platform/Tree/Internal/Embedded.h"
#include "Platform/Tree/Internal/Input.h"

#include <stdexcept>

namespace platform {
namespace {

// Stops work that keeps causing more work at the same instant from looping forever.
constexpr int mostFramesAtOneInstant = 200;
constexpr Seconds longestSettling{10};

std::vector<std::string> names(Box* root, std::string_view (Box::*name)() const) {
    std::vector<std::string> names;
    for (const auto* box : activeBoxes(root)) {
        if (!(box->*name)().empty()) names.emplace_back((box->*name)());
    }
    return names;
}

} // namespace

OffscreenHost::OffscreenHost(View content, OffscreenOptions options)
    : pictureWait_(options.pictureWait) {
    // Size and safe area are set before the content, so that the first layout already uses them.
    resize(options.size, options.scale);
    setSafeArea(options.safeArea);
    show(std::move(content));
}

void OffscreenHost::show(View content) {
    setContent(std::move(content));
    flush();
}

// True once the queue is empty, no change is waiting and no picture has brought new work; false if
// the rounds run out first. It does not move the clock.
bool OffscreenHost::flush() {
    auto& queue = MainQueue::shared();
    for (int frame = 0; frame < mostFramesAtOneInstant; ++frame) {
        const bool didWork = queue.runDue();
        if (hasChanges()) {
            buildFrame();
        } else if (!didWork) {
            // Reached only when nothing else is left to do. What the wait brings in runs next, and
            // may call for another round.
            UrlSession::shared().waitUntilIdle(pictureWait_);
            if (!queue.runDue()) return true;
        }
    }
    return false;
}

void OffscreenHost::advance(Seconds duration) {
    auto& queue = MainQueue::shared();
    const auto end = queue.now() + duration;
    flush();
    // The tolerance ends the loop when rounding leaves a tiny remainder.
    while (end - queue.now() > Seconds(1e-9)) {
        // Goes straight to the next deadline, or to the end, but by no more than a frame while a
        // finite animation runs. At rest, with a timer due at 0.3, advancing by 1 takes steps of
        // 0.3 and 0.7.
        auto next = std::min(end, queue.nextDeadline().value_or(end));
        if (!isAtRest()) next = std::min(next, queue.now() + frameTime);
        queue.advance(next - queue.now());
        // Needed for animations: they move without a waiting change, and `flush` builds frames for
        // changes only.
        if (needsFrame()) buildFrame();
        // Work that never runs out at one instant would hold the clock there, so it is pushed on
        // by a frame.
        if (!flush()) queue.advance(std::min(frameTime, end - queue.now()));
    }
}

bool OffscreenHost::settle() {
    if (!flush()) return false;
    // The limit is on the queue's clock, not on real time.
    for (Seconds waited{}; !isAtRest() && waited < longestSettling; waited += frameTime) advance(frameTime);
    return isAtRest();
}

bool OffscreenHost::waitUntil(const std::function<bool()>& condition, Seconds limit) {
    // Real time, unlike in `settle`, because the engines of embedded content do not follow the
    // queue's clock.
    const auto start = std::chrono::steady_clock::now();
    showEmbeddedContent();
    // The condition is tested before the limit, so it gets at least one chance even with a limit
    // of 0.
    for (flush(); !condition(); flush()) {
        if (std::chrono::steady_clock::now() - start >= limit) return false;
        runEngines(std::chrono::milliseconds(10));
    }
    return true;
}

bool OffscreenHost::waitForEmbeddedContent(Seconds limit) {
    const auto isReady = [](const Box* box) {
        const auto* embedded = dynamic_cast<const Embedded*>(box);
        // Other boxes count as ready, so a tree without embedded content passes at once.
        return !embedded || embedded->isReady();
    };
    return waitUntil([&] { return std::ranges::all_of(activeBoxes(tree().rootBox()), isReady); }, limit);
}

std::size_t OffscreenHost::count(const Query& query) const {
    return matches(tree().rootBox(), query).size();
}

Rect OffscreenHost::frame(const Query& query) const {
    return find(query).frameInWindow();
}

std::string OffscreenHost::text(const Query& query) const {
    return std::string(find(query).text());
}

std::vector<std::string> OffscreenHost::texts() const {
    return names(tree().rootBox(), &Box::text);
}

std::vector<std::string> OffscreenHost::imageNames() const {
    return names(tree().rootBox(), &Box::imageName);
}

std::vector<Rect> OffscreenHost::controlFrames() const {
    std::vector<Rect> frames;
    for (const auto* box : activeBoxes(tree().rootBox())) {
        if (!dynamic_cast<const Control*>(box)) continue;
        // Controls that are scrolled or clipped out of sight are left out.
        if (const auto visible = box->visibleFrame(); !visible.size.isEmpty()) frames.push_back(visible);
    }
    return frames;
}

Color OffscreenHost::pixel(Point point) {
    // Flushing only builds frames, so the surface must be brought up to date before it is read.
    paintFrame();
    const auto& window = tree().window;
    if (!Rect{{}, window.size}.contains(point)) throw std::runtime_error("The point lies outside the window");
    // Rounds down to the pixel that holds the point: at scale 2, (10.5, 3) is row 6, column 21.
    const auto row = std::size_t(point.y * window.scale);
    const auto column = std::size_t(point.x * window.scale);
    return Color::hex(surface().pixels()[row * std::size_t(surface().bounds().width()) + column]);
}

bool OffscreenHost::savePng(const std::filesystem::path& path) {
    paintFrame();
    return surface().savePng(path);
}

void OffscreenHost::tap(const Query& query) {
    // Looks the box up anew each time, as revealing it may have changed the tree. It compares
    // controls, not boxes, so a label inside a button is reachable when the button is what would
    // be hit.
    const auto isReachable = [&] {
        auto& box = find(query);
        const auto visible = box.visibleFrame();
        return !visible.size.isEmpty() && controlAround(pointer().boxAt(visible.center())) == controlAround(&box);
    };
    if (!controlAround(&find(query))) throw std::runtime_error("Nothing answers a tap on \"" + query.pattern + '"');
    if (!isReachable()) reveal(query);
    if (!isReachable()) throw std::runtime_error("Something else would receive a tap on \"" + query.pattern + '"');
    tapAt(find(query).visibleFrame().center());
}

void OffscreenHost::tapAt(Point point) {
    pointerDown(point);
    pointerUp(point);
    settle();
}

void OffscreenHost::drag(Point from, Point distance) {
    // The rest is longer than the stretch of trail that gives the velocity, so the content stops
    // where it is let go. `fling` has no rest and keeps its speed.
    swipe(from, distance, Seconds(0.2));
}

void OffscreenHost::fling(Point from, Point distance) {
    swipe(from, distance, {});
}

void OffscreenHost::reveal(const Query& query) {
    auto& box = find(query);
    for (const auto axis : {Axis::horizontal, Axis::vertical}) {
        auto* view = scrollViewAround(&box, axis);
        if (!view) continue;
        Point distance;
        // Brings the centres together: with the view's at 300 and the box's at 900, the content
        // moves by -600.
        distance[axis] = view->frameInWindow().center()[axis] - box.frameInWindow().center()[axis];
        dynamic_cast<Scrollable&>(*view).jump(distance);
    }
    settle();
}

void OffscreenHost::type(std::string_view text) {
    while (!text.empty()) {
        // One character at a time, with a flush between, so that views react to each as to real
        // typing. If focus is lost midway, the earlier characters stay typed.
        const auto length = nextCharacter(text, 0);
        if (!keyboard().insert(text.substr(0, length))) throw std::runtime_error("No field has the keyboard");
        text.remove_prefix(length);
        flush();
    }
    settle();
}

bool OffscreenHost::press(KeyCode key, KeyModifiers modifiers) {
    const bool isTaken = keyboard().press(key, modifiers);
    settle();
    return isTaken;
}

Box& OffscreenHost::find(const Query& query) const {
    const auto boxes = matches(tree().rootBox(), query);
    if (query.index < boxes.size()) return *boxes[query.index];

    std::string message = "No view \"" + query.pattern + "\" (match " + std::to_string(query.index) + ") among:";
    // The comparison relies on the text kinds coming first in the enum.
    for (const auto& name : query.kind <= Query::Kind::textPart ? texts() : imageNames()) message += " \"" + name + '"';
    throw std::runtime_error(message);
}

void OffscreenHost::swipe(Point from, Point distance, Seconds rest) {
    constexpr int steps = 8;
    pointerDown(from);
    for (int step = 1; step <= steps; ++step) {
        // The clock moves before each step, so the samples differ in time and yield a velocity.
        advance(frameTime);
        // The last step is 8/8, exactly the full distance. A swipe of 80 points moves 10 at a
        // time.
        pointerMove(from + distance * (double(step) / steps));
    }
    advance(rest);
    pointerUp(from + distance);
    settle();
}

} // namespace platform
