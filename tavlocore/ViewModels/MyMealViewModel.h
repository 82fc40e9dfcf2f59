#pragma once

#include "tavlocore/Records/Recipe.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreMyMealContractState {
    /// In the order in which they were added.
    TavlocoreBasicUiState<List<TavlocoreRecipe>> recipes{};

    bool operator==(const TavlocoreMyMealContractState&) const = default;
};

/// The basket by recipes.
class TAVLO_API TavlocoreMyMealViewModel : public ContractViewModel<TavlocoreMyMealContractState> {
public:
    static constexpr std::string_view kind = "MyMeal";

    TavlocoreMyMealViewModel();

private:
    void publish() override;
    void publishFailure() override;
};

} // namespace tavlo
