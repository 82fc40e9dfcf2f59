/*
 * Mirrors the core's meals and keeps their recipes only while the state is a success.
 */
#include "TavloiOSSDK/ViewModels/Internal/MyMealVM.h"

namespace tavlo {

MyMealVM::MyMealVM() {
    mirror<MyMealVM>(uiState, &MyMealVM::receive);
}

void MyMealVM::receive(const auto& value) {
    state = value;
    if (value && asSuccess(value->recipes)) {
        takeData(value->recipes, recipes);
    } else {
        // Clears the list, so that recipes of an earlier success do not linger.
        recipes = List<TavlocoreRecipe>();
    }
}

} // namespace tavlo
