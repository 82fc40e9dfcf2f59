/*
 * Creates the shared set of text styles at the first request, and applies a style's font before
 * its optional colour.
 */
#include "TavloiOSSDK/Kit/LirpFontStyle.h"

#include "Platform/Modifiers/Style.h"

namespace tavlo {

LirpFontStyleProvider& LirpFontStyleProvider::sharedInstance() {
    static LirpFontStyleProvider instance;
    return instance;
}

View LirpFontStyleModifier::operator()(View content) const {
    auto styled = std::move(content) | font(fontStyle.font);
    return fontStyle.color ? styled | foregroundColor(*fontStyle.color) : styled;
}

} // namespace tavlo
