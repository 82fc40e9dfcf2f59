#pragma once

#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreMyMealButtonContractState {
    /// Empty in place of 0.
    TavlocoreBasicUiState<std::int32_t> recipeCount{};

    bool operator==(const TavlocoreMyMealButtonContractState&) const = default;
};

/// How many recipes are in the basket.
class TAVLO_API TavlocoreMyMealButtonViewModel : public ContractViewModel<TavlocoreMyMealButtonContractState> {
public:
    static constexpr std::string_view kind = "MyMealButton";

    TavlocoreMyMealButtonViewModel();

private:
    void publish() override;
    void publishFailure() override;
};

} // namespace tavlo
