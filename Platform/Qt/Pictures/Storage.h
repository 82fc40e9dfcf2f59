#pragma once

#include <QImage>

namespace platform {

/// The image in the form in which it is kept: premultiplied ARGB32, or BGR888 where that loses nothing.
QImage forKeeping(QImage image);

} // namespace platform
