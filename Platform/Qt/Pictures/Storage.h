#pragma once

#include <QImage>

namespace platform {

/// The image in the form in which it is kept: premultiplied ARGB32, or BGR888 where that loses nothing.
QImage forKeeping(QImage image);

/// The image in the form that is copied straight to the screen: premultiplied ARGB32, or RGB32 where it is opaque.
QImage forDrawing(QImage image);

/// An image for a decoder to fill, which goes on the same thread once it has been scaled: in pages of its own where it
/// is large, and else null, for the decoder to make.
QImage forDecoding(QSize size, QImage::Format format);

/// An image of 32 bits a pixel for the scaled pixels of a decoder, which `forDrawing` keeps as it is: in pages of its
/// own where it is large, and else null, for the scaler to make. Its rows have room for an even number of pixels.
QImage forScaling(QSize size, QImage::Format format);

/// Unmaps the pages of images that have gone, which are otherwise kept for the next pictures decoded, but for a couple
/// of pictures' worth. For a thread that decodes, once no more pictures wait.
void releaseSpentPages();

} // namespace platform
