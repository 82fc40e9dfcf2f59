/*
 * Paints one picture by either of two routes. An upright placement uses the source image directly
 * if its size and depth fit, and otherwise resamples the part in view. A turned one is drawn by
 * QPainter into tiles that are blended. Both routes end in `put`, which chooses the pixel
 * operation.
 */
#include "Platform/Qt/Painting/PicturePainting.h"

#include "Platform/Qt/Painting/Resampling.h"
#include "Platform/Qt/Pictures/Decoding.h"
#include "Platform/Qt/Pictures/QtPicture.h"

#include <QPainter>

namespace platform::painting {
namespace {

/// Low, since pictures mostly come in by the row.
constexpr QSize scaledTileSize(128, 32);
/// A picture drawn larger than this is stretched from an image of this many pixels.
constexpr int mostWholePixels = 1'500'000;

// A drawn size of 1000 by 1000 is kept, while 3000 by 2000 makes 6'000'000 pixels and is reduced.
// Rounding up keeps a side of 0.3 at one pixel.
QSize wholeImageSize(Size drawn) {
    const QSize size(int(std::ceil(drawn.width)), int(std::ceil(drawn.height)));
    return drawn.width * drawn.height > mostWholePixels ? sizeWithArea(size, mostWholePixels) : size;
}

QImage sourceImage(const QtPicture& picture, QSize size) {
    if (picture.kind() != QtPicture::Kind::drawing) return picture.image(size);
    return cachedTile(
        TileKey(TileKey::Kind::drawing).with(picture.serial(), size), [&] { return picture.image(size); });
}

// The tint is tested first because it needs only the sprite's alpha. Copying is right only for a
// sprite without transparency, as it drops what the raster held.
void put(Raster raster, Sprite sprite, bool isOpaque, const std::optional<Color>& tint) {
    if (tint) return blendTinted(raster, toPixel(*tint), sprite);
    isOpaque ? copy(raster, sprite) : blend(raster, sprite);
}

void paintUpright(
    Raster raster, const Placement& placement, const QtPicture& picture, const std::optional<Color>& tint) {
    const PixelRect extent = placement.extent();
    const PixelRect wanted = placement.fromSurface(raster.area).intersection(extent);
    if (wanted.isEmpty()) return;

    const QSize size(extent.width(), extent.height());
    const QImage source = sourceImage(picture, wholeImageSize(placement.size));
    const auto putImage = [&](const QImage& image, PixelRect part) {
        put(raster, planeOf<Pixel>(image, part.movedBy(placement.anchor)), !image.hasAlphaChannel(), tint);
    };
    // The depth counts as well as the size: `putImage` reads 32-bit pixels, so a 24-bit source
    // must pass through `resampled` even at its own size.
    if (source.size() == size && source.depth() == 32) return putImage(source, extent);
    // A frame bypasses the tile cache, and only its visible part is resampled.
    if (picture.kind() == QtPicture::Kind::frame) return putImage(resampled(source, size, wanted), wanted);

    const auto key = TileKey(TileKey::Kind::scaledPicture).with(picture.serial(), size);
    forEachTile(extent, scaledTileSize, wanted, [&](PixelRect tile) {
        putImage(cachedTile(key.with(tile), [&] { return resampled(source, size, tile); }), tile);
    });
}

void paintTurned(
    Raster raster, const Placement& placement, const QtPicture& picture, const std::optional<Color>& tint) {
    const QSize size = wholeImageSize(placement.size);
    QImage scaled;
    const auto draw = [&](QPainter& painter) {
        // Made for the first tile that has to be drawn and shared by the others.
        if (scaled.isNull()) scaled = resampled(sourceImage(picture, size), size, {0, 0, size.width(), size.height()});
        painter.drawImage(placement.rect(), scaled);
    };
    const auto key = TileKey(TileKey::Kind::turnedPicture).with(picture.serial());
    // Blended even for an opaque picture, since a turned rectangle leaves corners of its tiles
    // uncovered.
    placement.forEachSprite(raster.area, key, 0, draw, [&](Sprite sprite) { put(raster, sprite, false, tint); });
}

} // namespace

void paintPicture(Raster raster, const Placement& placement, const draw::Bitmap& bitmap) {
    if (!bitmap.picture || bitmap.picture->isEncoded() || placement.size.isEmpty()) return;
    const auto paint = placement.isUpright() ? paintUpright : paintTurned;
    paint(raster, placement, static_cast<const QtPicture&>(*bitmap.picture), bitmap.tint);
}

} // namespace platform::painting
