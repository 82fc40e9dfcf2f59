#pragma once

#include "tavlocore/ViewModels/BasketEntryViewModel.h"

namespace tavlo {

/// A model keeps its identity for as long as its product is in the basket.
using TavlocoreEntries = std::vector<std::shared_ptr<TavlocoreBasketEntryViewModel>>;

struct TavlocoreMyProductsContractState {
    TavlocoreBasicUiState<TavlocoreEntries> entries{};

    bool operator==(const TavlocoreMyProductsContractState&) const = default;
};

/// The basket by products.
class TAVLO_API TavlocoreMyProductsViewModel : public ContractViewModel<TavlocoreMyProductsContractState> {
public:
    using OpenItemSelector = std::function<void(const std::optional<std::string>&)>;

    static constexpr std::string_view kind = "MyProducts";

    explicit TavlocoreMyProductsViewModel(OpenItemSelector onOpenItemSelector);

    /// Called with an entry's id on its replace event.
    const OpenItemSelector openItemSelector;

private:
    void publish() override;
    void publishFailure() override;
};

} // namespace tavlo
