#pragma once

// What stands above the basket's lists.

#include "TavloiOSSDK/Kit/Internal/Page.h"

namespace tavlo {

inline View mealCountTitle(const TypeSafeBaseTitle& title, std::integral auto count) {
    return title.content({
        .title = countedText(&TavlocoreMyMealsI18N::mealsAddedNumberOfMeals, count),
        .subtitle = Localization::myMeals().goToCatalog().localised(),
    });
}

/// The invitation to add a product of no recipe. `params` is the configuration of either list.
View itemSelectorCallToAction(const auto& params) {
    return params->itemSelectorCTA.content({
        .buttonText = Localization::myBasket().needSomethingElse().localised(),
        .onButtonAction = [params] { callIfSet(params->actions.openItemSelector, std::nullopt); },
    });
}

} // namespace tavlo
