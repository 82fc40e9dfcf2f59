/*
 * Fills the toolbar template with the page's titles, counts, heights and tap handlers. Filter and
 * search taps pass the filter instance to the host, a favorites tap also informs the core, and a
 * preferences tap also raises the page's flag.
 */
#include "TavloiOSSDK/Catalog/Internal/CatalogToolbar.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesVM.h"

namespace tavlo {

View CatalogToolbar::body(Context& context) const {
    // The preferences model is shared, so a change made elsewhere reaches this toolbar too.
    const auto preferencesVM = context.observe(PreferencesVM::shared());
    const auto withFilter = [this](const auto& callback) {
        return [callback, filter = filterInstance] { callIfSet(callback, filter); };
    };
    // The event is sent whether or not the host listens.
    const auto openFavorites = [model = catalogViewModel, callback = actions.onFavoritesTapped] {
        model->setEventEvent(TavlocoreCatalogContractEventGoToFavorite{});
        callIfSet(callback);
    };
    // The flag goes up before the host can navigate, since `disposesUnless` reads it on leaving.
    const auto openPreferences = [opened = openedPreferences, callback = actions.onPreferencesTapped] {
        opened.set(true);
        callIfSet(callback);
    };
    // The height is passed on as a binding and is not read here, whereas the filter count is a
    // plain number taken at this drawing.
    return toolbarTemplate.content({
        .numberOfActiveFilters = filterInstance->viewModel->getActiveFilterCount(),
        .numberOfActivePreferences = binding(preferencesVM, &PreferencesVM::numberOfActivePreferences),
        .usesPreferences = usesPreferences,
        .isFavorite = isFavorite,
        .title = title,
        .subtitle = subtitle,
        .currentElementHeight = currentHeaderHeight,
        .minimumHeight = viewConfig.minimumToolbarHeight,
        .maximumHeight = viewConfig.maximumToolbarHeight,
        .onFiltersTapped = withFilter(actions.onFiltersTapped),
        .onSearchTapped = withFilter(actions.onSearchTapped),
        .onFavoritesTapped = openFavorites,
        .onPreferencesTapped = openPreferences,
    });
}

} // namespace tavlo
