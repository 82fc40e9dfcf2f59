#pragma once

#include "Platform/Foundation/Url.h"
#include "Platform/Graphics/Picture.h"
#include "tavlocore/Export.h"

#include <optional>

namespace tavlo {

struct TavlocoreImage {
    platform::PictureRef picture{};

    platform::PictureRef toUIImage() const { return picture; }
};

/// The core's picture store.
class TAVLO_API TavlocoreTavloImages {
public:
    static const TavlocoreTavloImages& shared();

    /// By asset name, such as "tavloBasket".
    std::optional<TavlocoreImage> getImageWithFileNameFileName(std::string_view fileName) const;

    /// The address of a local picture that stands in for a product without one.
    platform::Url placeholderAddress() const;
};

} // namespace tavlo
