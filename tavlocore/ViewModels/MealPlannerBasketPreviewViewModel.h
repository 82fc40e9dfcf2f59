#pragma once

#include "tavlocore/ViewModels/MealPlannerBasketPreviewRecipeRowViewModel.h"

namespace tavlo {

struct TavlocoreMealPlannerBasketPreviewContractState {
    TavlocoreComponentUiState status = TavlocoreComponentUiState::loading;

    bool operator==(const TavlocoreMealPlannerBasketPreviewContractState&) const = default;
};

/// A model keeps its identity for as long as its recipe is listed.
using TavlocoreRecipeRows = std::vector<std::shared_ptr<TavlocoreMealPlannerBasketPreviewRecipeRowViewModel>>;

/// The planned recipes, once they are in the basket.
class TAVLO_API TavlocoreMealPlannerBasketPreviewViewModel
    : public ContractViewModel<TavlocoreMealPlannerBasketPreviewContractState> {
public:
    static constexpr std::string_view kind = "MealPlannerBasketPreview";

    TavlocoreMealPlannerBasketPreviewViewModel();

    Flow<TavlocoreRecipeRows> recipesDetailsVM;
    /// Both are the whole basket's.
    Flow<double> totalPrice;
    Flow<std::int32_t> productCount;
    /// True from a change of the basket until it is answered.
    Flow<bool> isProcessing;

private:
    void publish() override;
    void publishFailure() override;
};

} // namespace tavlo
