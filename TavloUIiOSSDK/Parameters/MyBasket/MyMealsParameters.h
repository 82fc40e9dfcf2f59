#pragma once

#include "TavloiOSSDK/MyBasket/MyMeals.h"

namespace tavlo::ui {

using MyMealsViewOptions = MyMealsSlots;
/// The same record, for a host that keeps the options of the list inside the basket page apart.
using NestedMyMealsViewOptions = MyMealsSlots;

struct MyMealsParameters : MyMealsParametersProtocol {
    MyMealsParameters(MyMealsActions actions, const MyMealsViewOptions& viewOptions)
        : MyMealsParametersProtocol{viewOptions, std::move(actions)} {}
};

} // namespace tavlo::ui
