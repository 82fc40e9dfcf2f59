#pragma once

#include "Platform/Graphics/Geometry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Picture;
using PictureRef = std::shared_ptr<const Picture>;

/// An immutable PNG, JPEG, WebP or SVG picture. The backend makes and draws them.
class PLATFORM_API Picture {
public:
    /// Null when the data is no picture, or an unreasonably large one.
    static PictureRef decode(std::string_view data, std::string name = {});
    /// Named after the file, without its extension.
    static PictureRef fromFile(const std::filesystem::path& path);
    /// "questionmark", "xmark" or "exclamationmark"; null for any other name.
    static PictureRef systemSymbol(std::string_view name);

    virtual ~Picture() = default;

    /// Its own size, in points.
    Size size() const { return size_; }
    /// Its asset name or its address, by which tests find it.
    const std::string& name() const { return name_; }
    /// Whether it keeps only its data, as the URL session's pictures do, to be drawn from pixels decoded at the size
    /// at which it is drawn (`UrlSession::decodePicture`). As it is, it draws nothing.
    virtual bool isEncoded() const { return false; }

protected:
    Picture(Size size, std::string name)
        : size_(size)
        , name_(std::move(name)) {}

private:
    Size size_;
    std::string name_;
};

} // namespace platform
