#include "Platform/Qt/Pictures/Storage.h"

#include <sys/mman.h>

#include <cstring>
#include <span>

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

/// These go back to the system with the image. The heap of each decoding thread would keep its highest level for good.
QImage inPagesOfItsOwn(const QImage& image) {
    const std::size_t size = image.sizeInBytes();
    void* const start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED) return image;
    std::memcpy(start, image.constBits(), size);

    using Pages = std::span<uchar>;
    auto* const pages = new Pages(static_cast<uchar*>(start), size);
    const auto release = [](void* info) {
        const std::unique_ptr<Pages> owned(static_cast<Pages*>(info));
        munmap(owned->data(), owned->size());
    };
    return {pages->data(), image.width(), image.height(), image.bytesPerLine(), image.format(), release, pages};
}

} // namespace

QImage forKeeping(QImage image) {
    image = compacted(std::move(image));
    return image.sizeInBytes() > largestOnHeap ? inPagesOfItsOwn(image) : image;
}

} // namespace platform
