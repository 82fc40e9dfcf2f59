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
    PixelRect bounds() const;

    /// Fills `destination` with the pixels that lay `distance` back from it.
    void move(PixelRect destination, PixelOffset distance);
    /// Paints `area` anew, over white. The pixels do not depend on how a frame is cut into areas.
    void paint(std::span<const Command> commands, PixelRect area);

    /// 0xFFRRGGBB, row by row.
    std::span<const std::uint32_t> pixels() const;
    bool savePng(const std::filesystem::path& path) const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace platform
