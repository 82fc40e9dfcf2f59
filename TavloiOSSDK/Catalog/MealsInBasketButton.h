/*
 * Declares a button that a host fills with two templates, one for a basket with meals and one for
 * an empty one. The templates come in through a shared record, the count and the navigation action
 * reach the success template as a MealsInBasketButtonSuccessParameters, and the button's own model
 * supplies the count.
 */
#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo {

// A forward declaration is enough here, since a shared_ptr member can hold an incomplete type.
class MealsInBasketButtonVM;

struct MealsInBasketButtonSuccessParameters {
    std::int64_t mealsCount = 0;
    Action onNavigateToMyMeals{};
};
template <class T>
concept MealsInBasketButtonSuccessProtocol = Template<T, MealsInBasketButtonSuccessParameters>;
using TypeSafeMealsInBasketButtonSuccess = Slot<MealsInBasketButtonSuccessParameters>;

struct MealsInBasketButtonParametersProtocol {
    TypeSafeMealsInBasketButtonSuccess success;
    /// For a basket without meals.
    TypeSafeEmpty empty;
};

/// Tells how many meals the basket holds, and leads to them.
class TAVLO_API MealsInBasketButton {
public:
    MealsInBasketButton(Shared<const MealsInBasketButtonParametersProtocol> params,
        Action onNavigateToMyMeals);

    View body(Context& context) const;

private:
    Shared<const MealsInBasketButtonParametersProtocol> params_;
    Action onNavigateToMyMeals_;
    std::shared_ptr<MealsInBasketButtonVM> mealsInBasketButtonViewModel_;
};

} // namespace tavlo
