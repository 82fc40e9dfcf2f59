/*
 * Declares the store button's state and a model that needs no calls after construction: it fetches
 * by itself, and its user only has to watch the flow.
 */
#pragma once

#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreStoreLocatorButtonState {
    /// Of the point of sale.
    std::optional<std::string> posName{};

    bool operator==(const TavlocoreStoreLocatorButtonState&) const = default;
};

class TAVLO_API TavlocoreStoreLocatorButtonViewModel : public TavlocoreViewModel {
public:
    static constexpr std::string_view kind = "StoreLocatorButton";

    TavlocoreStoreLocatorButtonViewModel();

    Flow<TavlocoreStoreLocatorButtonState> state;

private:
    void publish() override;
};

} // namespace tavlo
