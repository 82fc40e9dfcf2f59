#include "Platform/Qt/Pictures/Storage.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr qsizetype largestOnHeap = 256 << 10;

bool isOpaque(const QImage& premultiplied) {
    const std::span pixels(reinterpret_cast<const QRgb*>(premultiplied.constBits()), premultiplied.sizeInBytes() / 4);
    return std::all_of(pixels.begin(), pixels.end(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

/// Premultiplied ARGB32, or RGB32 where it is opaque.
QImage inWholeWords(QImage image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (isOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

using Pages = std::span<uchar>;

/// The pages that images hold now, which are kept as they are.
class HeldPages {
public:
    static HeldPages& shared() {
        // Never destroyed: static pictures are released while the process ends.
        static auto* const held = new HeldPages;
        return *held;
    }

    void add(const uchar* start) {
        const std::scoped_lock lock(mutex_);
        starts_.insert(start);
    }

    void remove(const uchar* start) {
        const std::scoped_lock lock(mutex_);
        starts_.erase(start);
    }

    bool contains(const uchar* start) {
        const std::scoped_lock lock(mutex_);
        return starts_.contains(start);
    }

private:
    std::mutex mutex_;
    std::unordered_set<const uchar*> starts_;
};

/// The pages of images that have gone. Unmapping takes long enough to delay a frame, so it is left to a thread that
/// decodes, and the next pictures that it decodes take the pages that fit them, which saves clearing new ones.
class SpentPages {
public:
    static SpentPages& shared() {
        // Never destroyed: static pictures are released while the process ends.
        static auto* const spent = new SpentPages;
        return *spent;
    }

    void add(Pages pages) {
        const std::scoped_lock lock(mutex_);
        pages_.push_back(pages);
    }

    /// Pages of at least `byteCount` bytes and at most twice as many, where some are spent. Unmaps the oldest of the
    /// others beyond a few.
    std::optional<Pages> take(std::size_t byteCount) {
        constexpr std::size_t mostKept = 4;
        std::unique_lock lock(mutex_);
        std::optional<Pages> taken;
        const auto fits = [&](Pages pages) { return pages.size() >= byteCount && pages.size() <= 2 * byteCount; };
        if (const auto found = std::ranges::find_if(pages_, fits); found != pages_.end()) {
            taken = *found;
            pages_.erase(found);
        }
        std::vector<Pages> unwanted;
        if (pages_.size() > mostKept) {
            const auto oldest = pages_.end() - std::ptrdiff_t(mostKept);
            unwanted.assign(pages_.begin(), oldest);
            pages_.erase(pages_.begin(), oldest);
        }
        lock.unlock();
        for (const Pages pages : unwanted) munmap(pages.data(), pages.size());
        return taken;
    }

    /// All but the newest pages of a couple of pictures of common sizes, which the next decode is likely to fit: one
    /// for the whole picture, and one for its pixels at the size drawn.
    void unmapMost() {
        constexpr std::size_t mostSpare = 4 << 20;
        constexpr std::size_t spareCount = 2;
        std::unique_lock lock(mutex_);
        const auto taken = std::exchange(pages_, {});
        std::vector<Pages> unwanted;
        for (auto pages = taken.rbegin(); pages != taken.rend(); ++pages) {
            const bool isKept = pages_.size() < spareCount && pages->size() <= mostSpare;
            (isKept ? pages_ : unwanted).push_back(*pages);
        }
        std::ranges::reverse(pages_);
        lock.unlock();
        for (const Pages pages : unwanted) munmap(pages.data(), pages.size());
    }

private:
    std::mutex mutex_;
    std::vector<Pages> pages_;
};

void spend(void* info) {
    const std::unique_ptr<Pages> pages(static_cast<Pages*>(info));
    HeldPages::shared().remove(pages->data());
    SpentPages::shared().add(*pages);
}

/// Not on the heap, because that of each decoding thread would keep its highest level for good. Its bytes are
/// undefined; null when there is no memory for it.
QImage inPagesOfItsOwn(QSize size, qsizetype bytesPerLine, QImage::Format format) {
    const std::size_t byteCount = std::size_t(bytesPerLine) * size.height();
    auto pages = SpentPages::shared().take(byteCount);
    if (!pages) {
        void* const start =
            mmap(nullptr, byteCount, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (start == MAP_FAILED) return {};
        pages = Pages(static_cast<uchar*>(start), byteCount);
    }
    auto* const held = new Pages(*pages);
    HeldPages::shared().add(held->data());
    return {held->data(), size.width(), size.height(), bytesPerLine, format, spend, held};
}

QImage inPagesOfItsOwn(const QImage& image) {
    auto copy = inPagesOfItsOwn(image.size(), image.bytesPerLine(), image.format());
    if (copy.isNull()) return image;
    std::memcpy(copy.bits(), image.constBits(), image.sizeInBytes());
    return copy;
}

QImage stored(const QImage& image) {
    const bool isStored = image.sizeInBytes() <= largestOnHeap || HeldPages::shared().contains(image.constBits());
    return isStored ? image : inPagesOfItsOwn(image);
}

} // namespace

QImage forKeeping(QImage image) {
    if (image.hasAlphaChannel()) image = inWholeWords(std::move(image));
    return stored(image.hasAlphaChannel() ? image : image.convertToFormat(QImage::Format_BGR888));
}

QImage forDrawing(QImage image) {
    return stored(inWholeWords(std::move(image)));
}

QImage forScaling(QSize size, QImage::Format format) {
    const qsizetype bytesPerLine = qsizetype(size.width() + size.width() % 2) * 4;
    if (bytesPerLine * size.height() <= largestOnHeap) return {};
    return inPagesOfItsOwn(size, bytesPerLine, format);
}

QImage forDecoding(QSize size, QImage::Format format) {
    const qsizetype bytesPerLine =
        (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    if (bytesPerLine * size.height() <= largestOnHeap) return {};
    return inPagesOfItsOwn(size, bytesPerLine, format);
}

void releaseSpentPages() {
    SpentPages::shared().unmapMost();
}

} // namespace platform
