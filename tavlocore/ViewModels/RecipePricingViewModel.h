#pragma once

#include "tavlocore/Records/Recipe.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocorePricingContractState {
    TavlocoreBasicUiState<TavlocoreRecipePricing> price{};

    bool operator==(const TavlocorePricingContractState&) const = default;
};

/// What a recipe costs with its proposed products.
class TAVLO_API TavlocoreRecipePricingViewModel : public ContractViewModel<TavlocorePricingContractState> {
public:
    static constexpr std::string_view kind = "RecipePricing";

    TavlocoreRecipePricingViewModel();

    void setRecipeRecipeId(const std::string& recipeId, std::int32_t guestNumber);
    /// For the guests that the recipe's details show: those of the plan, for a planned recipe.
    void setRecipeForMealPlannerRecipeId(const std::string& recipeId);

private:
    void publish() override;
    void publishFailure() override;

    std::optional<std::string> recipeId_;
    std::optional<std::int32_t> guests_;
};

} // namespace tavlo
