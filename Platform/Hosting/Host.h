#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Graphics/Geometry.h"
#include "Platform/Hosting/KeyRouter.h"
#include "Platform/Rendering/PixelRect.h"
#include "Platform/Tree/View.h"

namespace platform {

class PointerRouter;
class Surface;
class Tree;
struct NativeWindow;

/// A tree of views with its pixels and its input: what a window and the windowless host share.
class PLATFORM_API Host {
public:
    /// `onFrameNeeded` is called at the first change after a frame. It must only schedule the next.
    explicit Host(Action onFrameNeeded = {});
    ~Host();

    void setContent(View content);
    /// `scale` is pixels to a point.
    void resize(Size size, double scale);
    void setSafeArea(EdgeInsets insets);
    /// Web views and video players stay blank until this is called. Without a window they show as pixels.
    void showEmbeddedContent(const NativeWindow* window = nullptr);

    /// Whether a write or some input waits for a frame.
    bool hasChanges() const;
    /// Whether the next frame would differ from the last: there are changes, or something in sight moves.
    bool needsFrame() const;
    /// Whether nothing is left but animations that never end.
    bool isAtRest() const;

    /// Updates the views and lays them out, for the time that the main queue's clock shows.
    void buildFrame();
    /// Brings the surface up to the frame built last, and returns the areas that changed.
    std::vector<PixelRect> paintFrame();
    /// For a window, which paints when it is asked to: returns the areas that `paintPlanned` will change to bring the
    /// pixels up to the frame built last, those of `plannedMove` last.
    std::vector<PixelRect> planFrame();
    /// The pixels that `paintPlanned` moves, which their keeper may move itself; empty when it moves none.
    PixelMove plannedMove() const;
    /// Paints into pixels of the surface's size that someone else keeps, `rowStep` apart. They show the frame painted
    /// last, except in `lost`. The keeper may have made the planned move already over `movedAlready`, a part of its
    /// destination: then the rest of it is painted, and `lost` as well.
    void paintPlanned(std::uint32_t* topLeft, std::ptrdiff_t rowStep, const std::vector<PixelRect>& lost,
        PixelRect movedAlready = {});
    const Surface& surface() const;

    void pointerDown(Point point);
    void pointerMove(Point point);
    void pointerUp(Point point);
    void pointerCancel();
    /// `distance` is how far the content is to move. A touch pad is precise; the notches of a wheel are smoothed.
    void wheel(Point point, Point distance, bool isPrecise);
    /// Whether a tap there would go to a text field.
    bool isEditableAt(Point point) const;

    KeyRouter& keyboard() const;

    /// How many laid-out nodes are alive.
    std::size_t nodeCount() const;

protected:
    Tree& tree() const;
    PointerRouter& pointer() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace platform
