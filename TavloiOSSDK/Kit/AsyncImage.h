#pragma once

#include "Platform/Foundation/Url.h"
#include "Platform/Views/Image.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

namespace tavlo {

/// A picture that is fetched each time the view comes on screen, and whenever its address changes.
/// It takes the full width, and shows nothing without an address, before the picture is there, or when there is none.
struct TAVLO_API AsyncImage {
    std::optional<Url> url{};
    /// Sizes and clips the picture. It runs later, so it captures by value.
    std::function<View(const Image&)> contentProvider{};

    AsyncImage(std::optional<Url> url, std::function<View(const Image&)> contentProvider)
        : url(std::move(url))
        , contentProvider(std::move(contentProvider)) {}

    View body() const;
};

} // namespace tavlo
