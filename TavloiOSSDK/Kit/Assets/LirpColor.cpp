/*
 * Turns a case of either palette into a colour. rawValue reads the asset name from the table of
 * that enumeration, and lirpAssetColor looks the name up. The tables are compile-time constants,
 * so the functions here share no changing state.
 */
#include "TavloiOSSDK/Kit/Assets/LirpColor.h"

#include "TavloiOSSDK/Kit/Internal/Artwork.h"

namespace tavlo {

Color lirpColor(LirpColor color) {
    return lirpAssetColor(rawValue(color));
}

Color lirpNeutralColor(LirpNeutralColor color) {
    return lirpAssetColor(rawValue(color));
}

// The argument only selects the overload by its type; its value is ignored. The span stays valid
// after the return because the table is static.
AssetTable<LirpColor> assetTable(LirpColor) {
    using enum LirpColor;
    static constexpr AssetEntry<LirpColor> table[] = {
        {black, "lirpBlack"},
        {black20, "lirpBlack20"},
        {border, "lirpBorder"},
        {borderLight, "lirpBorderLight"},
        {danger, "lirpDanger"},
        {grey, "lirpGrey"},
        {greySurface, "lirpGreySurface"},
        {info, "lirpInfo"},
        {lightGrey, "lirpLightGrey"},
        {musterd, "lirpMusterd"},
        {neutralGrey, "lirpNeutralGrey"},
        {primary, "lirpPrimary"},
        {primaryDark, "lirpPrimaryDark"},
        {primaryLight, "lirpPrimaryLight"},
        {primaryLighter, "lirpPrimaryLighter"},
        {primaryText, "lirpPrimaryText"},
        {secondary, "lirpSecondary"},
        {secondaryText, "lirpSecondaryText"},
        {success, "lirpSuccess"},
        {ternary, "lirpTernary"},
        {unpureWhite, "lirpUnpureWhite"},
        {warning, "lirpWarning"},
        {white, "lirpWhite"},
        {greyLighter, "lirpGreyLighter"},
        {lightGreyBackground, "lirpLightGreyBackground"},
        {backgroundSecondary, "lirpBackgroundSecondary"},
        {textDisabled, "lirpTextDisabled"},
        {textPrimarySubdued, "lirpTextPrimarySubdued"},
    };
    // rawValue uses the case as an index: `border` is 2 and must find "lirpBorder" in the third
    // row. The check covers the rows listed, so a case appended to the enumeration needs its row
    // here too.
    static_assert(isInCaseOrder(table));
    return table;
}

AssetTable<LirpNeutralColor> assetTable(LirpNeutralColor) {
    using enum LirpNeutralColor;
    // The names can differ from the cases: `textSuccess` is stored as "lirpNeutralSuccess".
    // Lookups go by the string, so keep it equal to the asset's name.
    static constexpr AssetEntry<LirpNeutralColor> table[] = {
        {lightBackground, "lirpNeutralLightBackground"},
        {lightBorder, "lirpNeutralLightBorder"},
        {primary, "lirpNeutralPrimary"},
        {primaryInverse, "lirpNeutralPrimaryInverse"},
        {textNegative, "lirpNeutralTextNegative"},
        {textPrimary, "lirpNeutralTextPrimary"},
        {textPrimaryInverse, "lirpNeutralTextPrimaryInverse"},
        {textDisabled, "lirpNeutralTextDisabled"},
        {errorBackground, "lirpNeutralErrorBackground"},
        {textSuccess, "lirpNeutralSuccess"},
        {lightBackgroundSuccess, "lirpNeutralLightSuccess"},
    };
    static_assert(isInCaseOrder(table));
    return table;
}

} // namespace tavlo
