#pragma once

#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreBasketPreviewInfo {
    std::int32_t foundEntriesCount = 0;

    bool operator==(const TavlocoreBasketPreviewInfo&) const = default;
};

struct TavlocoreBasketPreviewContractState {
    /// Empty for a recipe that is not in the basket.
    TavlocoreBasicUiState<TavlocoreBasketPreviewInfo> recipeInfo{};
    std::int32_t recipeGuest = 0;
    /// The recipe's share of the basket's total.
    double recipePrice = 0;
    bool isReloading = false;

    bool operator==(const TavlocoreBasketPreviewContractState&) const = default;
};

struct TavlocoreBasketPreviewContractEventRemoveRecipe {
    std::string recipeId{};
};

using TavlocoreBasketPreviewContractEvent = std::variant<TavlocoreBasketPreviewContractEventRemoveRecipe>;

/// One recipe of the basket.
class TAVLO_API TavlocoreBasketPreviewViewModel : public ContractViewModel<TavlocoreBasketPreviewContractState> {
public:
    static constexpr std::string_view kind = "BasketPreview";

    explicit TavlocoreBasketPreviewViewModel(std::string recipeId);

    void setEventEvent(const TavlocoreBasketPreviewContractEvent& event);

private:
    void publish() override;
    void publishFailure() override;

    std::string recipeId_;
};

} // namespace tavlo
