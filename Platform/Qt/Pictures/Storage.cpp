#include "Platform/Qt/Pictures/Storage.h"

#include <sys/mman.h>

#include <cstring>
#include <mutex>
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

/// Unmapping takes long enough to delay a frame, so it is left to the next thread that decodes.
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

    void unmap() {
        std::unique_lock lock(mutex_);
        const auto taken = std::exchange(pages_, {});
        lock.unlock();
        for (const Pages pages : taken) munmap(pages.data(), pages.size());
    }

private:
    std::mutex mutex_;
    std::vector<Pages> pages_;
};

/// What becomes of an image's pages once it goes.
using Release = void (*)(void* pages);

void unmapLater(void* info) {
    const std::unique_ptr<Pages> pages(static_cast<Pages*>(info));
    HeldPages::shared().remove(pages->data());
    SpentPages::shared().add(*pages);
}

void unmapNow(void* info) {
    const std::unique_ptr<Pages> pages(static_cast<Pages*>(info));
    HeldPages::shared().remove(pages->data());
    munmap(pages->data(), pages->size());
}

/// Not on the heap, because that of each decoding thread would keep its highest level for good. Its bytes are
/// undefined; null when there is no memory for it.
QImage inPagesOfItsOwn(QSize size, qsizetype bytesPerLine, QImage::Format format, Release release) {
    SpentPages::shared().unmap();
    const std::size_t byteCount = std::size_t(bytesPerLine) * size.height();
    void* const start =
        mmap(nullptr, byteCount, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED) return {};

    auto* const pages = new Pages(static_cast<uchar*>(start), byteCount);
    HeldPages::shared().add(pages->data());
    return {pages->data(), size.width(), size.height(), bytesPerLine, format, release, pages};
}

QImage inPagesOfItsOwn(const QImage& image) {
    auto copy = inPagesOfItsOwn(image.size(), image.bytesPerLine(), image.format(), unmapLater);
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
    return inPagesOfItsOwn(size, bytesPerLine, format, unmapLater);
}

QImage forDecoding(QSize size, QImage::Format format) {
    const qsizetype bytesPerLine =
        (qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    if (bytesPerLine * size.height() <= largestOnHeap) return {};
    // It goes on the decoding thread, which draws no frame.
    return inPagesOfItsOwn(size, bytesPerLine, format, unmapNow);
}

} // namespace platform
