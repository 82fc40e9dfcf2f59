#include "Platform/Qt/Pictures/Storage.h"

#include <sys/mman.h>

#include <cstring>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr qsizetype largestOnHeap = 256 << 10;

bool isOpaque(const QImage& premultiplied) {
    const std::span pixels(reinterpret_cast<const QRgb*>(premultiplied.constBits()), premultiplied.sizeInBytes() / 4);
    return std::all_of(pixels.begin(), pixels.end(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage compacted(QImage image) {
    if (image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        if (!isOpaque(image)) return image;
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    return image.convertToFormat(QImage::Format_BGR888);
}

using Pages = std::span<uchar>;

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

/// Not on the heap, because that of each decoding thread would keep its highest level for good.
QImage inPagesOfItsOwn(const QImage& image) {
    SpentPages::shared().unmap();
    const std::size_t size = image.sizeInBytes();
    void* const start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED) return image;
    std::memcpy(start, image.constBits(), size);

    auto* const pages = new Pages(static_cast<uchar*>(start), size);
    const auto release = [](void* info) {
        SpentPages::shared().add(*std::unique_ptr<Pages>(static_cast<Pages*>(info)));
    };
    return {pages->data(), image.width(), image.height(), image.bytesPerLine(), image.format(), release, pages};
}

} // namespace

QImage forKeeping(QImage image) {
    image = compacted(std::move(image));
    return image.sizeInBytes() > largestOnHeap ? inPagesOfItsOwn(image) : image;
}

} // namespace platform
