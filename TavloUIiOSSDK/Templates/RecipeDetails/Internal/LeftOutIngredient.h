#pragma once

// The card of an ingredient that will not be added to the basket, whatever the reason.

#include "TavloiOSSDK/Kit/Prelude.h"

namespace tavlo::ui {

View leftOutBand(const std::string& ingredientName, const std::optional<std::string>& amount);
View willNotBeAddedLine();
View chooseProductButton(Action onChooseProduct);

/// `button` may be the empty view.
View leftOutCard(View band, View button);

} // namespace tavlo::ui
