/*
 * Finds pictures by name in the resources, and copes when there are none.
 */
#include "tavlocore/TavloImages.h"

#include "tavlocore/Internal/Resources.h"

namespace tavlo {

const TavlocoreTavloImages& TavlocoreTavloImages::shared() {
    static const TavlocoreTavloImages store;
    return store;
}

std::optional<TavlocoreImage> TavlocoreTavloImages::getImageWithFileNameFileName(std::string_view fileName) const {
    // Missing resources and an unknown name both give nullopt, so a returned image has a picture.
    const auto picture = resources() ? resources()->picture(fileName) : nullptr;
    return picture ? std::optional(TavlocoreImage{picture}) : std::nullopt;
}

platform::Url TavlocoreTavloImages::placeholderAddress() const {
    // Without resources the address is still formed, as "/Images/tavloPan.svg".
    const auto folder = resources() ? resources()->folder() : "/";
    return platform::Url::fromFile(folder / "Images" / "tavloPan.svg");
}

} // namespace tavlo
