/*
 * Asks for a recipe's price as soon as the value is constructed, then draws the loading, empty or
 * success template from the pricing state. Copies of a value share one view model, and with it one
 * request.
 */
#include "TavloiOSSDK/RecipeCard/Price.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/PriceVM.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

Price::Price(PriceParametersProtocol params, const std::string& recipeId, std::int64_t guestNumber)
    : params_(std::move(params))
    , guestNumber_(guestNumber)
    , viewModel_(std::make_shared<PriceVM>()) {
    // The core gets the narrowed count, while the success template gets guestNumber_ as it was
    // given.
    viewModel_->setRecipeRecipeId(recipeId, saturated(guestNumber));
}

View Price::body(Context& context) const {
    context.observe(viewModel_);
    const auto& pricing = viewModel_->pricing.get();
    const auto currency = Localization::price().currency().localised();
    const UIStateWrapperView content{
        .uiState = fieldOf(viewModel_->state.get(), &TavlocorePricingContractState::price),
        .loadingView = params_.loading.content({}),
        .emptyView = params_.empty.content({}),
        .successView = params_.priceSuccess.content(pricing ? pricing->price : 0, guestNumber_, currency),
    };
    return content | runsWhileShown(viewModel_);
}

} // namespace tavlo
