/*
 * Keeps a rectangle of pixels, paints commands into it, shifts parts of it and saves it as a PNG.
 * All of this goes through one raster, which points at the surface's own memory until borrow aims
 * it at the caller's. A resize replaces both, so it ends a borrowing and the life of earlier
 * pointers into its own pixels.
 */
#include "Platform/Qt/Painting/Painter.h"
#include "Platform/Qt/Painting/SurfaceImage.h"

#include <QBuffer>

#include <cstring>
#include <fstream>

namespace platform {
namespace {

using namespace painting;

// Two such sides make 2^28 pixels, which an int can still count.
constexpr int longestSide = 16384;
constexpr Pixel white = 0xFFFFFFFF;

} // namespace

class Surface::Implementation {
public:
    explicit Implementation(PixelRect area)
        : own_(area)
        , raster_(own_.raster()) {}

    Raster raster() const { return raster_; }
    void borrow(Raster raster) { raster_ = raster; }

private:
    // Declared before `raster_`, which is initialised from it.
    Scratch own_;
    Raster raster_;
};

Surface::Surface() {
    // Gives the other methods an implementation to work on from the start.
    resize(0, 0);
}

Surface::~Surface() = default;

void Surface::resize(int width, int height) {
    const PixelRect area{0, 0, std::clamp(width, 0, longestSide), std::clamp(height, 0, longestSide)};
    implementation_ = std::make_unique<Implementation>(area);
}

void Surface::borrow(std::uint32_t* topLeft, std::ptrdiff_t rowStep) {
    implementation_->borrow({topLeft, bounds(), rowStep});
}

PixelRect Surface::bounds() const {
    return implementation_->raster().area;
}

void Surface::move(PixelRect destination, PixelOffset distance) {
    const Raster raster = implementation_->raster();
    // Keeps only pixels whose source lies inside too: moving a raster of 100 rows down by 10
    // writes rows 10 to 99, and row 99 is read from row 89.
    const PixelRect area = destination.intersection(raster.area).intersection(raster.area.movedBy(distance));
    if (area.isEmpty()) return;

    for (int row = 0; row < area.height(); ++row) {
        // Each row is read before it is overwritten.
        const int y = distance.y > 0 ? area.bottom - 1 - row : area.top + row;
        const Pixel* const source = raster.at(area.left - distance.x, y - distance.y);
        // A purely sideways move overlaps within the row, which memmove allows and memcpy does
        // not.
        std::memmove(raster.at(area.left, y), source, area.width() * sizeof(Pixel));
    }
}

void Surface::paint(std::span<const Command> commands, PixelRect area) {
    paintAfresh(implementation_->raster().within(area), white, commands);
}

std::span<const std::uint32_t> Surface::pixels() const {
    return {implementation_->raster().topLeft, std::size_t(bounds().area())};
}

bool Surface::savePng(const std::filesystem::path& path) const {
    // Through a buffer, since the encoder would print a complaint of its own about a full disk.
    QBuffer encoded;
    if (!imageOf(*this).save(&encoded, "png")) return false;
    std::ofstream file(path, std::ios::binary);
    file.write(encoded.data().constData(), encoded.size());
    // Closing flushes what is still buffered, so that a late write error shows in the result too.
    file.close();
    return file.good();
}

QImage imageOf(const Surface& surface, double devicePixelRatio) {
    // An image over constant bytes would copy them in order to take the ratio.
    auto* const bytes = reinterpret_cast<uchar*>(const_cast<Pixel*>(surface.pixels().data()));
    QImage image(bytes, surface.bounds().width(), surface.bounds().height(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

} // namespace platform
