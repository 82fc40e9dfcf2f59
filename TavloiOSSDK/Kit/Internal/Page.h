#pragma once

// Everything that the body of a page is written with.

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/Kit/Internal/UIStateWrapperView.h"
#include "TavloiOSSDK/Kit/Internal/WithoutNulls.h"
#include "TavloiOSSDK/Kit/Kit.h"

namespace tavlo {

/// Starts a core view model each time the view comes on screen, and stops it each time the view leaves.
template <class Model>
Modifier runsWhileShown(std::shared_ptr<Model> model) {
    return [model = std::move(model)](View view) {
        return std::move(view)
            | onAppear([model] { model->registerListeners(); })
            | onDisappear([model] { model->dispose(); });
    };
}

/// The background template, with the page's layers above it.
View overBackground(const TypeSafeBackground& background, ViewLike auto... layers) {
    return ZStack(background.content({}), std::move(layers)...);
}

/// `success`, or what the base views have for loading and for empty. The empty template is given `onEmptyAction`.
inline View stateContent(const BaseViewsProtocol& baseViews, UIStateKind uiState, View success,
    Action onEmptyAction = {}) {
    return UIStateWrapperView{
        .uiState = uiState,
        .loadingView = baseViews.loading.content({}),
        .emptyView = baseViews.empty.content({.onOptionalCallback = std::move(onEmptyAction)}),
        .successView = std::move(success),
    };
}

} // namespace tavlo
