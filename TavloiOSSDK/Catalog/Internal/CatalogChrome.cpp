/*
 * Supplies the toolbar, the scroll view and the smaller parts from which the catalog pages are put
 * together. Scroll view and toolbar meet in the binding `currentHeaderHeight`: scrolling writes
 * it, and the toolbar passes it to its template. `openedPreferences` works in the same way between
 * the toolbar, which sets it, and `disposesUnless`, which reads it when the view goes away.
 */
#include "TavloiOSSDK/Catalog/Internal/CatalogChrome.h"

#include "Platform/Foundation/MainQueue.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesVM.h"

#include <cmath>

namespace tavlo {
namespace {

/// What the toolbar gives up comes off the distance that its list can scroll. A short list would be thrown back before
/// its end could be read, so there the toolbar gives up no more than half of the list's overflow.
double headerHeight(const Rect& list, double pageHeight, const CatalogViewConfig& viewConfig) {
    // With a maximum of 200, a minimum of 80 and a page of 800, a list of 700 overflows by 100 and
    // can afford 50. That is less than the 120 between the limits, so the list is short: scrolled
    // by 30 it gives 170, and by 90 it stops at 150. A list of 2000 follows the scroll freely, so
    // 150 gives 50. The minimum is not applied here, and a list pulled down by 20 gives 220.
    const double maximum = viewConfig.maximumToolbarHeight;
    const double affordable = std::max(0.0, maximum + list.size.height - pageHeight) / 2;
    const bool isShort = affordable < maximum - viewConfig.minimumToolbarHeight;
    return maximum + (isShort ? std::max(list.origin.y, -affordable) : list.origin.y);
}

/// In points. The page's sums round a little differently at each height of the toolbar, and a change of that size would
/// come back for ever.
constexpr double leastHeaderChange = 1e-6;

} // namespace

View CatalogToolbar::body(Context& context) const {
    const auto preferencesVM = context.observe(PreferencesVM::shared());
    // The closures copy the callback and the filter and do not hold `this`, so a tap does not
    // depend on this toolbar value still existing.
    const auto withFilter = [this](const auto& callback) {
        return [callback, filter = filterInstance] { callIfSet(callback, filter); };
    };
    // The core gets its event first, and gets it even when the host has set no callback.
    const auto openFavorites = [model = catalogViewModel, callback = actions.onFavoritesTapped] {
        model->setEventEvent(TavlocoreCatalogContractEventGoToFavorite{});
        callIfSet(callback);
    };
    // The flag must be up before the host's callback runs. If that callback takes the page off
    // screen, `disposesUnless` would otherwise find it false and dispose the model.
    const auto openPreferences = [opened = openedPreferences, callback = actions.onPreferencesTapped] {
        opened.set(true);
        callIfSet(callback);
    };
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

View HeaderDrivingScrollView::body() const {
    // The closures outlive this call, so they share one copy of the view instead of pointing at
    // `this`.
    return GeometryReader([self = std::make_shared<const HeaderDrivingScrollView>(*this)](const auto& viewport) {
        const auto reader = GeometryReader([self, viewport](const GeometryProxy& list) {
            // Queued, so that the binding is written after the current layout pass and not in the
            // middle of it.
            MainQueue::shared().async([self, viewport, list] {
                const double pageHeight = viewport.frameIn(catalogPageSpace).maxY();
                const double height = headerHeight(list.frameIn(self->space), pageHeight, self->viewConfig);
                // A new height lays the page out again, which leads back here. This return ends
                // the cycle.
                if (std::abs(height - self->currentHeaderHeight.get()) < leastHeaderChange) return;
                withAnimation([&] { self->currentHeaderHeight.set(height); });
            });
            return View(Color::clear);
        });
        // As a background, the reader takes the size of the whole content. Its origin in the
        // scroll view's space is therefore the scroll offset, negative once the list has moved up.
        return ScrollView({.showsIndicators = self->showsIndicators}, self->content | background(reader))
            | coordinateSpace(self->space);
    });
}

Modifier disposesUnless(Binding<bool> openedPreferences, std::shared_ptr<CatalogVM> model) {
    // The flag is read at the moment of leaving, not when the modifier is made.
    return onDisappear([openedPreferences = std::move(openedPreferences), model = std::move(model)] {
        if (!openedPreferences.get()) model->dispose();
    });
}

View categoriesContent(const BaseViewsProtocol& baseViews, const CatalogVM& model, View success) {
    // Only the `categories` field counts. The loading and empty views are stretched to the full
    // size, while `success` keeps its own layout.
    return UIStateWrapperView{
        .uiState = fieldOf(model.state.get(), &TavlocoreCatalogContractState::categories),
        .loadingView = baseViews.loading.content({}) | fullSize(),
        .emptyView = baseViews.empty.content({}) | fullSize(),
        .successView = std::move(success),
    };
}

View floatingMealsButton(const CatalogParametersProtocol& params, const CatalogViewConfig& viewConfig) {
    // The frame fills the page and the alignment places the button within it.
    return MealsInBasketButton(params.mealsInBasketButton, params.actions.onMealsInBasketButtonTapped)
        | fullSize(viewConfig.mealsInBasketButtonAlignment);
}

std::shared_ptr<CatalogVM> makeCatalogModel(const std::optional<std::string>& categoryId,
    const std::optional<std::string>& title, const std::optional<std::string>& subtitle) {
    // An id without a title, or a title without an id, gives the plain model, and the subtitle is
    // then dropped.
    if (!categoryId || !title) return std::make_shared<CatalogVM>();
    return std::make_shared<CatalogVM>(*categoryId, *title, subtitle);
}

} // namespace tavlo
