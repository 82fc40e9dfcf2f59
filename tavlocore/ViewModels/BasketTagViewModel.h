#pragma once

#include "tavlocore/Records/Recipe.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreBasketTagContractState {
    TavlocoreBasicUiState<List<TavlocoreRecipe>> recipeList{};

    bool operator==(const TavlocoreBasketTagContractState&) const = default;
};

struct TavlocoreBasketTagContractEventSetRetailerProductId {
    std::string productId{};
};

using TavlocoreBasketTagContractEvent = std::variant<TavlocoreBasketTagContractEventSetRetailerProductId>;

/// The host owns navigation, so there is nothing for it to route.
struct TavlocoreRouterOutletViewModel {};

/// The recipes in the basket that use one product.
class TAVLO_API TavlocoreBasketTagViewModel : public ContractViewModel<TavlocoreBasketTagContractState> {
public:
    static constexpr std::string_view kind = "BasketTag";

    explicit TavlocoreBasketTagViewModel(TavlocoreRouterOutletViewModel vmRouter);

    void setEventEvent(const TavlocoreBasketTagContractEvent& event);

private:
    void publish() override;
    void publishFailure() override;

    std::optional<std::string> productId_;
};

} // namespace tavlo
