/*
 * Finds colours and pictures by name, either in the core's resources or in the host's bundle with
 * the kit's behind it.
 */
#include "TavloiOSSDK/Kit/Internal/Artwork.h"

#include "TavloiOSSDK/Kit/Assets/LirpBundle.h"
#include "tavlocore/TavloImages.h"

namespace tavlo {

Color coreColor(std::string_view name) {
    // Searched for once, at the first call: if the bundle is missing then, every later call gives
    // red too.
    static const auto resources = [] {
        const auto framework = Bundle::withIdentifier("tavlocore");
        return framework ? framework->nested("TavloCore:tavlocore") : std::nullopt;
    }();
    return resources ? resources->color(name).value_or(Color::red) : Color::red;
}

Image coreImage(std::string_view fileName) {
    const auto stored = TavlocoreTavloImages::shared().getImageWithFileNameFileName(fileName);
    // Null both for a name that the store lacks and for a picture that does not convert.
    auto picture = stored ? stored->toUIImage() : nullptr;
    return picture ? Image(std::move(picture)) : Image::system("questionmark");
}

Color lirpAssetColor(std::string_view rawName) {
    const auto own = Bundle::main().color(rawName);
    return own ? *own : lirpBundle().color(rawName).value_or(Color::clear);
}

Image lirpAssetImage(std::string_view rawName) {
    const auto own = Bundle::main().picture(rawName);
    return Image(own ? own : lirpBundle().picture(rawName));
}

Bundle findLirpBundle() {
    constexpr auto name = "TavloIOSFramework_TavloIOSFramework";
    if (const auto hosted = Bundle::main().nested(name)) return *hosted;
    // If neither the identifier nor the nested bundle is found, the main bundle comes back.
    const auto code = Bundle::withIdentifier("TavloIOSFramework").value_or(Bundle::main());
    return code.nested(name).value_or(code);
}

} // namespace tavlo
