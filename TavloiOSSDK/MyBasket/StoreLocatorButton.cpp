/*
 * Fills the host's button template with the name of the current store, or with a localised default
 * text while the model has no name, and ties the model's run to the time that the button is shown.
 */
#include "TavloiOSSDK/MyBasket/StoreLocatorButton.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/StoreLocatorButtonVM.h"

namespace tavlo {

StoreLocatorButton::StoreLocatorButton(Shared<const StoreLocatorButtonParametersProtocol> params)
    : params_(std::move(params))
    , viewModel_(std::make_shared<StoreLocatorButtonVM>()) {}

View StoreLocatorButton::body(Context& context) const {
    const auto& storeName = context.observe(viewModel_)->currentPOSName.get();
    const auto button = params_->callToAction.content({
        .buttonText = storeName.value_or(Localization::storeLocatorButton().defaultText().localised()),
        .onButtonAction = orNothing(params_->actions.changeStore),
    });
    return button | runsWhileShown(viewModel_);
}

} // namespace tavlo
