#pragma once

#include "tavlocore/Records/Item.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

enum class TavlocoreItemSelectorEmptyStates { noSubstituteProducts, noResultsAfterSearch };

struct TavlocoreItemSelectorContractState {
    /// Without the selected item. Idle while there is nothing to replace and nothing to search for.
    TavlocoreBasicUiState<List<TavlocoreItem>> items{};
    TavlocoreItemSelectorEmptyStates emptyState = TavlocoreItemSelectorEmptyStates::noSubstituteProducts;
    std::optional<std::string> title{};
    std::optional<std::string> searchPlaceholder{};
    Ref<TavlocoreItem> selectedItem{};
    std::string ingredientName{};
    /// For `defaultRecipeGuest`, which is the smallest multiple of the recipe's guests that makes it a whole number.
    std::int32_t ingredientQuantity = 0;
    std::string ingredientUnit{};
    std::int32_t guestCount = 4;
    std::int32_t defaultRecipeGuest = 4;

    bool operator==(const TavlocoreItemSelectorContractState&) const = default;
};

/// To choose the product of one ingredient of one recipe.
struct TavlocoreItemSelectorContractEventInitWithIngredientId {
    std::string ingredientId{};
};

/// To replace a product of the basket, for every recipe that uses it.
struct TavlocoreItemSelectorContractEventInitWithBasketEntry {
    std::string basketEntryId{};
};

/// To add a product on its own.
struct TavlocoreItemSelectorContractEventInitStandalone {};

struct TavlocoreItemSelectorContractEventSearch {
    std::string searchString{};
};

struct TavlocoreItemSelectorContractEventSelectItem {
    Ref<TavlocoreItem> item{};
};

using TavlocoreItemSelectorContractEvent = std::variant<TavlocoreItemSelectorContractEventInitWithIngredientId,
    TavlocoreItemSelectorContractEventInitWithBasketEntry, TavlocoreItemSelectorContractEventInitStandalone,
    TavlocoreItemSelectorContractEventSearch, TavlocoreItemSelectorContractEventSelectItem>;

class TAVLO_API TavlocoreItemSelectorViewModel : public ContractViewModel<TavlocoreItemSelectorContractState> {
public:
    static constexpr std::string_view kind = "ItemSelector";

    TavlocoreItemSelectorViewModel();

    TavlocoreItemSelectorEmptyStates emptyState() const { return currentState().emptyState; }

    void setEventEvent(const TavlocoreItemSelectorContractEvent& event);

private:
    enum class Purpose { ingredient, basketEntry, standalone };

    void publish() override;
    void publishFailure() override;
    void begin(Purpose purpose, std::string subjectId);
    void select(const std::string& productId);

    std::optional<Purpose> purpose_;
    /// Of the ingredient or the entry.
    std::string subjectId_;
    std::string search_;
};

} // namespace tavlo
