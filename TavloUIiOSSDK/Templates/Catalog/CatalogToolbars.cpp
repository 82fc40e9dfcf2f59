/*
 * Draws a catalog toolbar that follows a height binding and swaps between two layouts. Both public
 * templates go through `toolbar`, which builds the two layouts and differs only in the favourites
 * flag. `CollapsingToolbar` then clamps the height and picks one.
 */
#include "TavloUIiOSSDK/Templates/Catalog/CatalogToolbars.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/Catalog/Internal/CatalogToolbarLayouts.h"

namespace tavlo::ui {
namespace {

constexpr double offsetBeforeChangingViews = 25;

/// Only this reads the height, so that a scroll rebuilds neither layout.
struct CollapsingToolbar {
    Binding<double> currentHeight;
    double minimumHeight;
    double maximumHeight;
    View minimized;
    View fullSize;

    View body() const {
        const double current = currentHeight.get();
        // With bounds of 50 and 200, a height of 230 gives 200 and one of 30 gives 50.
        const double height = current > maximumHeight ? maximumHeight : std::max(current, minimumHeight);
        // The comparison is strict: with a maximum of 200, a height of 175 still shows the full
        // layout and 174 the row of icons.
        return VStack(when(height < maximumHeight - offsetBeforeChangingViews, minimized, fullSize))
            | frame({.height = height});
    }
};

View toolbar(const CatalogToolbarParameters& params, bool withFavorites) {
    return CollapsingToolbar{
        .currentHeight = params.currentElementHeight,
        .minimumHeight = params.minimumHeight,
        .maximumHeight = params.maximumHeight,
        .minimized = CatalogToolbarMinimizedSizeView{params, withFavorites}
            | padding(Edge::horizontal, dimension().lPadding),
        .fullSize = Group(CatalogToolbarFullSizeView{params, withFavorites}, Spacer()),
    };
}

} // namespace

View TavloCatalogToolbar::content(const CatalogToolbarParameters& params) const {
    return toolbar(params, /*withFavorites=*/true);
}

View TavloCatalogResultsToolbar::content(const CatalogToolbarParameters& params) const {
    return toolbar(params, /*withFavorites=*/false);
}

} // namespace tavlo::ui
