#include "TavloiOSSDK/Catalog/Internal/CatalogChrome.h"

#include "Platform/Foundation/MainQueue.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesVM.h"

namespace tavlo {

View CatalogToolbar::body(Context& context) const {
    const auto preferencesVM = context.observe(PreferencesVM::shared());
    const auto withFilter = [this](const auto& callback) {
        return [callback, filter = filterInstance] { callIfSet(callback, filter); };
    };
    const auto openFavorites = [model = catalogViewModel, callback = actions.onFavoritesTapped] {
        model->setEventEvent(TavlocoreCatalogContractEventGoToFavorite{});
        callIfSet(callback);
    };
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

Modifier drivesHeaderHeight(Binding<double> height, const CatalogViewConfig& viewConfig, std::string space) {
    const double maximum = viewConfig.maximumToolbarHeight;
    return background(GeometryReader([height = std::move(height), maximum, space = std::move(space)](auto geometry) {
        MainQueue::shared().async([=] {
            withAnimation([&] { height.set(maximum + geometry.frameIn(space).origin.y); });
        });
        return View(Color::clear);
    }));
}

Modifier disposesUnless(Binding<bool> openedPreferences, std::shared_ptr<CatalogVM> model) {
    return onDisappear([openedPreferences = std::move(openedPreferences), model = std::move(model)] {
        if (!openedPreferences.get()) model->dispose();
    });
}

View categoriesContent(const BaseViewsProtocol& baseViews, const CatalogVM& model, View success) {
    return UIStateWrapperView{
        .uiState = fieldOf(model.state.get(), &TavlocoreCatalogContractState::categories),
        .loadingView = baseViews.loading.content({}) | fullSize(),
        .emptyView = baseViews.empty.content({}) | fullSize(),
        .successView = std::move(success),
    };
}

View floatingMealsButton(const CatalogParametersProtocol& params, const CatalogViewConfig& viewConfig) {
    return MealsInBasketButton(params.mealsInBasketButton, params.actions.onMealsInBasketButtonTapped)
        | fullSize(viewConfig.mealsInBasketButtonAlignment);
}

std::shared_ptr<CatalogVM> makeCatalogModel(const std::optional<std::string>& categoryId,
    const std::optional<std::string>& title, const std::optional<std::string>& subtitle) {
    if (!categoryId || !title) return std::make_shared<CatalogVM>();
    return std::make_shared<CatalogVM>(*categoryId, *title, subtitle);
}

} // namespace tavlo
