#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/RecipeDetails/NotInBasketSlot.h"

namespace tavlo::ui {

/// An ingredient with its quantity, and a button to choose a product when the shop has one.
struct TAVLO_API TavloNotInBasketProduct {
    View content(const NotInBasketProductParameters& params) const;
};

/// A section's title, with a caret that turns as the section opens. A slot draws a derived class with its override.
class TAVLO_API TavloNotInBasketTitle {
public:
    virtual ~TavloNotInBasketTitle() = default;

    virtual View content(const BaseButtonParameters& params) const;
};

} // namespace tavlo::ui
