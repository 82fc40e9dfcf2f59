#pragma once

#include "Platform/Graphics/Picture.h"

#include <QImage>

#include <cstdint>

namespace platform {

/// What every `Picture` is.
class QtPicture : public Picture {
public:
    enum class Kind {
        bitmap,
        /// Its image is drawn on each request, at the size asked for.
        drawing,
        /// Soon replaced, so that nothing made from it is worth keeping.
        frame,
    };

    /// The pixels from which it is best drawn at `drawnSize`: BGR888, RGB32 or premultiplied ARGB32.
    virtual QImage image(QSize drawnSize) const = 0;
    /// Roughly the memory that it holds.
    virtual std::size_t byteCount() const = 0;
    virtual Kind kind() const = 0;

    /// Never reused, unlike its address.
    std::uint64_t serial() const { return serial_; }

protected:
    QtPicture(Size size, std::string name);

private:
    std::uint64_t serial_;
};

/// One frame of a video or a web page, which takes no room in any cache. Null for a null image.
/// Its size in points follows from the image's device pixel ratio.
PLATFORM_API PictureRef pictureFromFrame(const QImage& frame, std::string name = {});

/// Like `Picture::decode`, for a worker thread: does all the costly work now, and keeps at most about `pixelLimit`
/// pixels. Null for a drawing that takes more than a couple of seconds to draw.
PictureRef preparePicture(const QByteArray& data, std::string name, int pixelLimit);

} // namespace platform
