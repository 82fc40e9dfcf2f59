/*
 * Arranges the catalog toolbar's title, buttons and icons for its minimized and full-size forms.
 * Both take the search and filters icons from `searchAndFilters`, so these behave alike in either
 * form. Preferences and favourites appear under the same two conditions in both, as plain icons in
 * one and labelled buttons in the other. Actions and counts come straight from the parameters.
 */
#include "TavloUIiOSSDK/Templates/Catalog/Internal/CatalogToolbarLayouts.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/Catalog/Internal/CatalogToolbarButtons.h"

namespace tavlo::ui {
namespace {

// Leaving the number out gives 0, which shows no badge, as the search and favourites icons need.
View iconButton(TavloIcons icon, const Action& action, std::int64_t badgeNumber = 0) {
    return CatalogToolbarButtonFormat{.icon = tavloIcon(icon), .badgeNumber = badgeNumber, .action = action};
}

// Returns a group and not a stack, so that the spacer stretches in the caller's row and pushes
// whatever follows the search icon to the far side.
View searchAndFilters(const CatalogToolbarParameters& params) {
    return Group(
        iconButton(TavloIcons::search, params.onSearchTapped),
        Spacer(),
        iconButton(TavloIcons::filters, params.onFiltersTapped, params.numberOfActiveFilters));
}

View titleAlone(const std::string& title) {
    return Text(title)
        | lineLimit(2)
        | lirpFontStyle(fonts().titleBigStyle)
        | padding(Edge::top | Edge::horizontal, dimension().mlPadding)
        | fullWidth(leading);
}

// This title uses a smaller style than `titleAlone`, and its fixed vertical size keeps a second
// line from being squeezed out.
View titleAndSubtitle(const std::string& title, const std::string& subtitle) {
    return Group(
        Text(title)
            | lineLimit(2)
            | lirpFontStyle(fonts().titleStyle)
            | padding(Edge::horizontal, dimension().mlPadding)
            | padding(Edge::top, dimension().sPadding)
            | fixedSize(Axes::vertical)
            | fullWidth(leading),
        Text(subtitle)
            | lirpFontStyle(fonts().bodyStyle)
            | foregroundColor(TavloColor::grayText)
            | padding(Edge::top | Edge::horizontal, dimension().mlPadding)
            | fullWidth(leading));
}

// The last argument of `ifPresent` is the fallback for a missing subtitle. An empty but present
// subtitle still takes the two-text layout.
View titleBlock(const CatalogToolbarParameters& params) {
    const auto both = [&](const std::string& subtitle) { return titleAndSubtitle(params.title, subtitle); };
    return VStack({.spacing = 1}, ifPresent(params.subtitle, both, titleAlone(params.title))) | fullWidth();
}

View labelledButtons(const CatalogToolbarParameters& params, bool withFavorites) {
    // The count is read from its binding even where `usesPreferences` then leaves the button out.
    const CatalogToolbarFullSizeButtonFormat preferences{
        .icon = tavloIcon(TavloIcons::admin),
        .text = Localization::catalog().preferencesTitle().localised(),
        .badgeNumber = params.numberOfActivePreferences.get(),
        .action = params.onPreferencesTapped,
    };
    const CatalogToolbarFullSizeButtonFormat favorites{
        .icon = tavloIcon(TavloIcons::heart),
        .text = Localization::catalog().favoriteTitle().localised(),
        .action = params.onFavoritesTapped,
    };
    return HStack(when(params.usesPreferences, preferences), when(withFavorites, favorites))
        | padding(Edge::horizontal, dimension().mlPadding);
}

} // namespace

// Search stands at the leading edge; filters, preferences and favourites follow the spacer, in
// this order.
View CatalogToolbarMinimizedSizeView::body() const {
    return HStack({.spacing = dimension().xlPadding},
        searchAndFilters(params),
        when(params.usesPreferences,
            iconButton(TavloIcons::admin, params.onPreferencesTapped, params.numberOfActivePreferences.get())),
        when(withFavorites, iconButton(TavloIcons::heart, params.onFavoritesTapped)));
}

View CatalogToolbarFullSizeView::body() const {
    return VStack({.alignment = leading, .spacing = dimension().lPadding},
        titleBlock(params),
        labelledButtons(params, withFavorites),
        Divider() | fullWidth(),
        HStack({.spacing = dimension().xlPadding}, searchAndFilters(params))
            | padding(Edge::horizontal, dimension().lPadding));
}

} // namespace tavlo::ui
