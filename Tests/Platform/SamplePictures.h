#pragma once

#include "Platform/Rendering/Surface.h"

#include <QBuffer>
#include <QImage>

namespace platform::test {

/// At the best quality, which for PNG is no compression at all.
inline std::string encoded(const QImage& image, const char* format = "png", int quality = 100) {
    QBuffer buffer;
    image.save(&buffer, format, quality);
    return buffer.data().toStdString();
}

inline std::string redBitmap(int width, int height, const char* format = "png") {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return encoded(image, format);
}

inline std::string drawing(int width, int height, const std::string& elements) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 )"
        + std::to_string(width) + " " + std::to_string(height) + R"(">)" + elements + "</svg>";
}

/// The pixel in the middle when the picture is drawn over white.
inline std::uint32_t centerPixel(const PictureRef& picture) {
    Surface surface;
    surface.resize(9, 9);
    const Command commands[] = {{draw::Bitmap{picture}, {9, 9}, {}, surface.bounds()}};
    surface.paint(commands, surface.bounds());
    return surface.pixels()[surface.pixels().size() / 2];
}

} // namespace platform::test
