#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

#include <string>

namespace tavlo::ui {

/// A basket and one line of text on a coloured button.
struct TAVLO_API TavloAddAllToBasketCTA {
    Action callToAction{};
    std::string buttonText{};
    /// Also darkens it.
    bool disableButton = false;
    /// Changes only the background.
    bool isCurrentlyInBasket = false;

    View body() const;
};

} // namespace tavlo::ui
