#pragma once

#include "Platform/Rendering/DisplayList.h"

#include <span>

namespace platform {

/// The pixels of a host, kept from frame to frame. The backend paints them.
class PLATFORM_API Surface {
public:
    Surface();
    ~Surface();

    /// Leaves the pixels undefined.
    void resize(int width, int height);
    /// Paints from now on into pixels that someone else keeps, as a window does, `rowStep` pixels from a row to the
    /// next. They keep the size, and are taken to hold what the surface held.
    void borrow(std::uint32_t* topLeft, std::ptrdiff_t rowStep);
    PixelRect bounds() const;

    /// Fills `destination` with the pixels that lay `distance` back from it.
    void move(PixelRect destination, PixelOffset distance);
    /// Paints `area` anew, over white. The pixels do not depend on how a frame is cut into areas.
    void paint(std::span<const Command> commands, PixelRect area);

    /// 0xFFRRGGBB, row by row, of pixels that the surface keeps itself.
    std::span<const std::uint32_t> pixels() const;
    bool savePng(const std::filesystem::path& path) const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace platform
