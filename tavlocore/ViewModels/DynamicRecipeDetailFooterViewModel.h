#pragma once

#include "tavlocore/ViewModel.h"

namespace tavlo {

enum class TavlocoreIngredientStatusTypes { remainingToAdd, noMoreToAdd };

struct TavlocoreIngredientStatus {
    TavlocoreIngredientStatusTypes type = TavlocoreIngredientStatusTypes::remainingToAdd;
    /// Of the products that are proposed and not yet added.
    std::int32_t count = 0;

    bool operator==(const TavlocoreIngredientStatus&) const = default;
};

struct TavlocoreDynamicRecipeDetailFooterContractState {
    std::optional<std::int32_t> guests{};
    TavlocoreComponentUiState priceStatus = TavlocoreComponentUiState::loading;
    TavlocoreIngredientStatus ingredientsStatus{};

    bool operator==(const TavlocoreDynamicRecipeDetailFooterContractState&) const = default;
};

/// Adds the remaining products; with none left, ends the visit.
struct TavlocoreDynamicRecipeDetailFooterContractEventOnTapContinueShopping {};

using TavlocoreDynamicRecipeDetailFooterContractEvent =
    std::variant<TavlocoreDynamicRecipeDetailFooterContractEventOnTapContinueShopping>;

/// The footer of the recipe details. It stays current even when disposed.
class TAVLO_API TavlocoreDynamicRecipeDetailFooterViewModel
    : public ContractViewModel<TavlocoreDynamicRecipeDetailFooterContractState> {
public:
    static constexpr std::string_view kind = "DynamicRecipeDetailFooter";

    explicit TavlocoreDynamicRecipeDetailFooterViewModel(platform::Action continueShopping = {});

    /// The recipe's share of the basket's total.
    Flow<double> priceOfProductsInBasket;
    Flow<double> priceProductsInBasketPerGuest;
    Flow<double> priceOfRemainingProducts;
    Flow<bool> isAddingRemainingIngredients;

    void setEventEvent(const TavlocoreDynamicRecipeDetailFooterContractEvent& event);

private:
    friend class TavlocoreDynamicRecipeDetailViewModel;

    void publish() override;
    void publishFailure() override;
    void open(const std::string& recipeId);

    /// The state as it was last worked out, and what from.
    struct Answer {
        std::string recipeId;
        std::uint64_t basketStamp = 0;
        TavlocoreDynamicRecipeDetailFooterContractState state;
    };

    platform::Action continueShopping_;
    std::string recipeId_;
    std::optional<Answer> lastAnswer_;
};

} // namespace tavlo
