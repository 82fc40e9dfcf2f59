/*
 * Keeps painted tiles in a cache, under keys made of raw bytes, and paints new ones on a
 * transparent image.
 */
#include "Platform/Qt/Painting/Tiles.h"

#include <QCache>
#include <QPainter>

#include <cassert>
#include <cstring>

namespace platform::painting {
namespace {

/// About twice the pixels of a phone's screen.
constexpr qsizetype cacheBytes = 10 << 20;
// Counted on top of the pixels, so that the cache never holds more than 20,480 tiles, however
// small.
constexpr qsizetype bytesPerEntry = 512;

} // namespace

void TileKey::append(const void* bytes, std::size_t count) {
    assert(size_ + count <= sizeof words_);
    std::memcpy(reinterpret_cast<char*>(words_.data()) + size_, bytes, count);
    size_ += count;
}

QImage cachedTile(const TileKey& key, const std::function<QImage()>& make) {
    static QCache<TileKey, QImage> cache(cacheBytes);
    if (const QImage* const tile = cache.object(key)) return *tile;

    QImage tile = make();
    // The cache owns this copy and deletes it at once if it costs more than the whole budget, so
    // the caller gets `tile`, which shares the pixels.
    cache.insert(key, new QImage(tile), tile.sizeInBytes() + bytesPerEntry);
    return tile;
}

QImage paintTile(PixelRect tile, const std::function<void(QPainter&)>& draw) {
    QImage image(tile.width(), tile.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-tile.left, -tile.top);
    draw(painter);
    painter.end();
    return image;
}

} // namespace platform::painting
