/*
 * Unpacks the state of a filter instance into one field for each part.
 */
#include "TavloiOSSDK/ViewModels/Internal/FiltersVM.h"

namespace tavlo {

FiltersVM::FiltersVM(std::shared_ptr<TavlocoreFilterInstance> instance)
    : filterInstance(std::move(instance)) {
    mirror<FiltersVM>(filterInstance->viewModel->uiState, &FiltersVM::receive);
}

void FiltersVM::receive(const auto& value) {
    state = value;
    // An absent state resets the fields to those of a default state instead of keeping the last
    // ones.
    const auto filter = value.value_or(TavlocoreFilterContractState{});
    numberOfRecipes = filter.numberOfResult;
    difficulty = filter.difficulty;
    cost = filter.cost;
    time = filter.time;
}

} // namespace tavlo
