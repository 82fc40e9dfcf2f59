#pragma once

#include "tavlocore/Records/BasketEntry.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreBasketEntryContractState {
    /// `locked` while a change is on its way.
    TavlocoreComponentUiState status = TavlocoreComponentUiState::loading;
    Ref<TavlocoreBasketEntry> basketEntry{};

    bool operator==(const TavlocoreBasketEntryContractState&) const = default;
};

/// 0 takes the product out of the basket, for every recipe that shares it.
struct TavlocoreBasketEntryContractEventUpdateBasketEntryQty {
    std::int32_t quantity = 0;
};

struct TavlocoreBasketEntryContractEventReplaceBasketEntry {};

struct TavlocoreBasketEntryContractEventAddBasketEntry {};

using TavlocoreBasketEntryContractEvent = std::variant<TavlocoreBasketEntryContractEventUpdateBasketEntryQty,
    TavlocoreBasketEntryContractEventReplaceBasketEntry, TavlocoreBasketEntryContractEventAddBasketEntry>;

class Basket;

/// One product of the basket. It stays current even when disposed.
class TAVLO_API TavlocoreBasketEntryViewModel : public ContractViewModel<TavlocoreBasketEntryContractState> {
public:
    static constexpr std::string_view kind = "BasketEntry";

    /// `onReplace` answers the replace event.
    explicit TavlocoreBasketEntryViewModel(std::string entryId, platform::Action onReplace = {});

    /// The product's id; in a recipe, the ingredient's.
    const std::string id;
    /// In packs.
    Flow<std::int32_t> productQtySubject;

    bool isSponsored() const;
    void setEventEvent(const TavlocoreBasketEntryContractEvent& event);

protected:
    /// Follows nothing yet.
    TavlocoreBasketEntryViewModel(std::string_view modelKind, std::string entryId, platform::Action onReplace);

    /// Makes a change to the basket, locked until it is answered. The change may release this model.
    void change(const std::function<void(Basket&)>& apply);
    void show(TavlocoreBasketEntry entry, std::int32_t quantity);
    /// What the replace event does.
    virtual platform::Action replacement() const { return onReplace_; }

private:
    void publish() override;
    /// The id of its entry in the basket; empty while it has none.
    virtual std::string entryId() const { return id; }
    virtual void add() {}

    platform::Action onReplace_;
};

} // namespace tavlo
