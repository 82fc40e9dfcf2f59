#pragma once

#include "Platform/Qt/Painting/Raster.h"

#include <array>
#include <functional>

// Whatever is costly to draw is drawn once, in tiles, and then only blended. The tiles lie on a grid that belongs to
// the thing drawn. So its pixels depend neither on where it stands nor on which part of it is wanted.

namespace platform::painting {

/// Everything on which the pixels of a tile depend.
class TileKey {
public:
    enum class Kind { shape, gradient, text, drawing, scaledPicture, turnedPicture };

    explicit TileKey(Kind kind) { words_[0] = std::uint64_t(kind); }

    /// Takes plain values without padding.
    template <class... Values>
    TileKey with(const Values&... values) const {
        TileKey key = *this;
        (key.append(&values, sizeof values), ...);
        return key;
    }

    bool operator==(const TileKey&) const = default;
    friend std::size_t qHash(const TileKey& key, std::size_t seed) {
        return qHashBits(key.words_.data(), key.size_, seed);
    }

private:
    void append(const void* bytes, std::size_t count);

    std::size_t size_ = sizeof(std::uint64_t);
    std::array<std::uint64_t, 28> words_{};
};

/// The image kept under `key`, made if there is none. The cache is bounded, and belongs to the main thread.
QImage cachedTile(const TileKey& key, const std::function<QImage()>& make);

/// A tile that is transparent but for what `draw` paints, in the coordinates that `tile` is given in.
QImage paintTile(PixelRect tile, const std::function<void(QPainter&)>& draw);

/// Large enough for most icons and lines of text.
inline constexpr QSize paintedTileSize(384, 128);

/// Cuts `extent` into tiles, and visits those that overlap `wanted`.
void forEachTile(PixelRect extent, QSize tileSize, PixelRect wanted, const auto& visit) {
    wanted = wanted.intersection(extent);
    if (wanted.isEmpty()) return;
    const int width = tileSize.width();
    const int height = tileSize.height();
    for (int top = wanted.top - (wanted.top - extent.top) % height; top < wanted.bottom; top += height) {
        for (int left = wanted.left - (wanted.left - extent.left) % width; left < wanted.right; left += width) {
            visit(PixelRect{left, top, left + width, top + height}.intersection(extent));
        }
    }
}

} // namespace platform::painting
