#pragma once

#include "tavlocore/Records/Basket.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreMyBasketContractState {
    std::int32_t recipeCount = 0;
    double totalPrice = 0;
    /// Of entries, whatever their quantities.
    std::int32_t productCount = 0;
    std::optional<TavlocoreComponentUiState> basketStatus = TavlocoreComponentUiState::loading;

    bool operator==(const TavlocoreMyBasketContractState&) const = default;
};

using TavlocoreNavigationFunction = std::function<void(const std::string& address)>;
using TavlocoreBasketCompletion = std::function<void(const Ref<TavlocoreBasket>& basket)>;

/// The basket as a whole, and its hand-over. Completions are called once, even when the model has gone by then.
class TAVLO_API TavlocoreMyBasketViewModel : public ContractViewModel<TavlocoreMyBasketContractState> {
public:
    static constexpr std::string_view kind = "MyBasket";

    TavlocoreMyBasketViewModel();

    /// Possible when the basket holds something and the store has a checkout.
    void transferBasketIfPossibleNavigationFunction(TavlocoreNavigationFunction navigate);
    void refreshBasketCompletion(TavlocoreBasketCompletion completion);
    /// The basket keeps all that it holds.
    void abortTransferringBasketCompletion(TavlocoreBasketCompletion completion);

private:
    void publish() override;
};

} // namespace tavlo
