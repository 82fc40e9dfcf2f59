/*
 * Resolves a palette case to a colour by trying names in a fixed order. The asset name is looked
 * up in the host's main bundle first, then the same name with the "lirp" prefix, and last the core
 * is asked for the original name. The table is the source of both names: rawValue reads it
 * directly, and lirpName derives a second list from it once.
 */
#include "TavloiOSSDK/Kit/Assets/TavloColor.h"

#include "TavloiOSSDK/Kit/Internal/Artwork.h"

namespace tavlo {
namespace {

/// "lirpPrimary" for `primary`. The names are made once, so that a lookup allocates nothing.
std::string_view lirpName(TavloColor color) {
    // A function-local static is initialised once even when several threads make the first call.
    static const auto names = [] {
        constexpr std::string_view prefix = "tavlo";
        std::vector<std::string> made;
        for (const auto& entry : assetTable(TavloColor{})) {
            // Only the five letters of the prefix are replaced: "tavloDarkBlue" becomes
            // "lirpDarkBlue". Each name in the table must therefore begin with "tavlo".
            made.push_back(std::string(entry.name).replace(0, prefix.size(), "lirp"));
        }
        return made;
    }();
    // The list was filled in table order, so the case is a valid index. The view points into the
    // static list and stays valid after the return.
    return names[std::size_t(color)];
}

} // namespace

Color tavloColor(TavloColor color) {
    const auto host = Bundle::main();
    const auto name = rawValue(color);
    // The host's own "tavlo" name comes before its "lirp" name, so a host that has both gets the
    // first.
    if (const auto own = host.color(name)) return *own;
    if (const auto own = host.color(lirpName(color))) return *own;
    return coreColor(name);
}

AssetTable<TavloColor> assetTable(TavloColor) {
    using enum TavloColor;
    static constexpr AssetEntry<TavloColor> table[] = {
        {darkBlue, "tavloDarkBlue"},
        {darkerBlue, "tavloDarkerBlue"},
        {darkestBlue, "tavloDarkestBlue"},
        {lightBlue, "tavloLightBlue"},
        {lighterBlue, "tavloLighterBlue"},
        {lightestBlue, "tavloLightestBlue"},
        {darkGray, "tavloDarkGray"},
        {darkerGray, "tavloDarkerGray"},
        {darkestGray, "tavloDarkestGray"},
        {lightGray, "tavloLightGray"},
        {lighterGray, "tavloLighterGray"},
        {lightestGray, "tavloLightestGray"},
        {white, "tavloWhite"},
        {unpureWhite, "tavloUnpureWhite"},
        {itemSelectedBackground, "tavloItemSelectedBackground"},
        {red, "tavloRed"},
        {burgundy, "tavloBurgundy"},
        {pinkishRed, "tavloPinkishRed"},
        {salmon, "tavloSalmon"},
        {mustard, "tavloMustard"},
        {brownishYellow, "tavloBrownishYellow"},
        {green, "tavloGreen"},
        {danger, "tavloDanger"},
        {success, "tavloSuccess"},
        {warning, "tavloWarning"},
        {primaryText, "tavloPrimaryText"},
        {standardLightText, "tavloStandardLightText"},
        {standardDarkText, "tavloStandardDarkText"},
        {grayText, "tavloGrayText"},
        {primary, "tavloPrimary"},
        {primaryBackground, "tavloPrimaryBackground"},
        {border, "tavloBorder"},
        {auxiliary, "tavloAuxiliary"},
        {lightBackground, "tavloLightBackground"},
        {errorBackground, "tavloErrorBackground"},
        {backButton, "tavloBackButton"},
        {optionSelectedColor, "tavloOptionSelectedColor"},
    };
    // Guards both rawValue and lirpName, which index by case. It checks the listed rows only, so a
    // new last case needs a row as well.
    static_assert(isInCaseOrder(table));
    return table;
}

} // namespace tavlo
