/*
 * Lays out the catalog's package headers and its empty state. Both headers build their text
 * through `heading`, so a change there alters the two alike. The templates keep no state: texts
 * and the tap action come from the parameters at each call.
 */
#include "TavloUIiOSSDK/Templates/Catalog/CatalogTemplates.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

// Takes the title as a view so that a caller can colour it first. Without a subtitle the stack
// holds the title alone.
View heading(const View& title, const std::optional<std::string>& subtitle) {
    return VStack({.alignment = leading},
        title | lirpFontStyle(fonts().titleBigStyle) | lineLimit(1),
        ifPresent(subtitle, [](const std::string& text) {
            return Text(text) | lirpFontStyle(fonts().bodyStyle) | lineLimit(1);
        }));
}

} // namespace

View TavloCatalogPackageCTA::content(const CatalogPackageCTAParameters& params) const {
    const auto showAll = HStack(
        Text(Localization::catalog().showAll().localised())
            | lirpFontStyle(fonts().bodyBigBoldStyle)
            | foregroundColor(TavloColor::primary),
        tintedIcon(TavloIcons::arrow, TavloColor::primary));
    // Bottom alignment sets the button level with the subtitle, or with the title where there is
    // none.
    const auto row = HStack({.alignment = bottom},
        heading(Text(params.title) | foregroundColor(TavloColor::primaryText), params.subtitle),
        Button(params.onSeeAllRecipes, showAll));
    return row
        | fullWidth(leading)
        | padding(Edge::vertical, dimension().lPadding)
        | padding(Edge::horizontal, dimension().mPadding);
}

View TavloCatalogPackageTitle::content(const TitleParameters& params) const {
    const auto titles = heading(Text(params.title), params.subtitle) | padding(Edge::horizontal, dimension().mPadding);
    return HStack({.alignment = bottom}, titles) | fullWidth(leading);
}

View TavloCatalogEmpty::content(const BaseEmptyParameters& /*params*/) const {
    return LocalizedText("No Results were returned");
}

} // namespace tavlo::ui
