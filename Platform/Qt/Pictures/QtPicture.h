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
        /// Its data, decoded apart for each size at which it is drawn. Its image is null.
        encoded,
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

/// Like `Picture::decode`, for a worker thread: checks the data, and keeps it to be decoded at the sizes at which it
/// is drawn, except for an icon, which is quick to draw at any size. Null for data that is no picture, or one that
/// would take too much memory to decode.
PictureRef preparePicture(const QByteArray& data, std::string name);

/// For a worker thread: the pixels of an encoded picture at `size`, which `decodedSize` has bounded, named and sized
/// as it is. Null for a picture that is not encoded, for data that fails to decode, or for a drawing that takes more
/// than a couple of seconds to draw.
PictureRef decodePicture(const QtPicture& encoded, QSize size);

/// The size at which `decodePicture` makes the pixels of `encoded` drawn at `drawnSize`.
QSize decodedSize(const QtPicture& encoded, QSize drawnSize);

} // namespace platform
