/*
 * Joins a view tree, its input routers and a renderer behind one object. Changes to content, size
 * or safe area go to the tree, and input goes to the routers, which act on its boxes. A frame
 * passes through three steps: `buildFrame` stores a display list, `planFrame` hands it to the
 * renderer, and a paint call produces the pixels.
 */
#include "Platform/Hosting/Host.h"

#include "Platform/Foundation/Screen.h"
#include "Platform/Hosting/Internal/PointerRouter.h"
#include "Platform/Rendering/Internal/Renderer.h"
#include "Platform/Tree/Internal/Box.h"
#include "Platform/Tree/Internal/Focus.h"
#include "Platform/Tree/Internal/Input.h"

namespace platform {

struct Host::Parts {
    explicit Parts(Action onFrameNeeded)
        : tree(std::move(onFrameNeeded)) {}

    // Must stay the first member: the routers are built with a reference to it, and members are
    // destroyed in reverse order, so it outlives them.
    Tree tree;
    PointerRouter pointer{tree};
    KeyRouter keyboard{tree};
    Renderer renderer;
    // The frame built last, until it is planned. Building again before that replaces it.
    std::optional<DisplayList> unpainted;
};

Host::Host(Action onFrameNeeded)
    : parts_(std::make_unique<Parts>(std::move(onFrameNeeded))) {}

// Defined here because `Parts` is incomplete in the header.
Host::~Host() = default;

void Host::setContent(View content) {
    tree().setContent(std::move(content));
}

void Host::resize(Size size, double scale) {
    constexpr double mostPixels = 16384;
    auto& window = tree().window;
    // The order of the arguments matters: `std::max(0.25, scale)` returns 0.25 for not-a-number.
    window.scale = std::min(8.0, std::max(0.25, scale));
    // Keeps each side within 16384 pixels; at scale 2 that is 8192 points.
    const auto side = [&](double length) { return std::min(nonNegative(length), mostPixels / window.scale); };
    window.size = {side(size.width), side(size.height)};
    Screen::main() = {window.size, window.scale};
    tree().requestFrame();
}

void Host::setSafeArea(EdgeInsets insets) {
    tree().window.safeArea = insets;
    tree().requestFrame();
}

void Host::showEmbeddedContent(const NativeWindow* window) {
    tree().window.showsEmbeddedContent = true;
    tree().window.native = window;
    tree().requestFrame();
}

bool Host::hasChanges() const {
    return tree().hasChanges();
}

bool Host::needsFrame() const {
    return hasChanges() || tree().motion() != Motion::none;
}

// An endless animation counts as rest here, yet `needsFrame` stays true for it, so a loop that
// waits for rest can finish.
bool Host::isAtRest() const {
    return !hasChanges() && tree().motion() != Motion::finite;
}

void Host::buildFrame() {
    parts_->unpainted = tree().buildFrame();
}

std::vector<PixelRect> Host::paintFrame() {
    auto changed = planFrame();
    parts_->renderer.paint();
    return changed;
}

std::vector<PixelRect> Host::planFrame() {
    if (!parts_->unpainted) return {};
    const auto& window = tree().window;
    // Rounds up so that a partly covered pixel is included: 33.5 points at scale 1.5 are 50.25,
    // hence 51 pixels. The small deduction keeps a rounding error just above a whole number from
    // adding one.
    const auto pixels = [&](double length) { return int(std::ceil(length * window.scale - 1e-4)); };
    parts_->renderer.resize(pixels(window.size.width), pixels(window.size.height));
    // Takes the list away, so planning again without a new frame returns no areas.
    return parts_->renderer.plan(*std::exchange(parts_->unpainted, std::nullopt));
}

PixelMove Host::plannedMove() const {
    return parts_->renderer.plannedMove();
}

void Host::paintPlanned(
    std::uint32_t* topLeft, std::ptrdiff_t rowStep, const std::vector<PixelRect>& lost, PixelRect movedAlready) {
    // The surface must point at the keeper's pixels before anything is painted.
    parts_->renderer.surface().borrow(topLeft, rowStep);
    parts_->renderer.paint(lost, movedAlready);
}

const Surface& Host::surface() const {
    return parts_->renderer.surface();
}

void Host::pointerDown(Point point) {
    pointer().down(point);
}

void Host::pointerMove(Point point) {
    pointer().move(point);
}

void Host::pointerUp(Point point) {
    pointer().up(point);
}

void Host::pointerCancel() {
    pointer().cancel();
}

void Host::wheel(Point point, Point distance, bool isPrecise) {
    pointer().wheel(point, distance, isPrecise);
}

bool Host::isEditableAt(Point point) const {
    return dynamic_cast<TextInput*>(controlAround(pointer().boxAt(point)));
}

KeyRouter& Host::keyboard() const {
    return parts_->keyboard;
}

std::size_t Host::nodeCount() const {
    return tree().boxCount;
}

Tree& Host::tree() const {
    return parts_->tree;
}

PointerRouter& Host::pointer() const {
    return parts_->pointer;
}

} // namespace platform
