/*
 * Declares the recipe card's state, its events and its model. The two fetch events choose the
 * recipe, while the detail event and the impression only report on the one already chosen. The
 * state describes the recipe, and the guest count travels in a flow of its own.
 */
#pragma once

#include "tavlocore/Records/Recipe.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreRecipeContractState {
    TavlocoreBasicUiState<TavlocoreRecipe> recipeState{};
    // The same record that recipeState carries on success, and null when the recipe is not found.
    Ref<TavlocoreRecipe> recipe{};
    bool isInCart = false;

    bool operator==(const TavlocoreRecipeContractState&) const = default;
};

struct TavlocoreRecipeContractEventFetchRecipeFromId {
    std::string recipeId{};
};

struct TavlocoreRecipeContractEventFetchRecipeFromCriteria {
    TavlocoreSuggestionsCriteria criteria{};
};

struct TavlocoreRecipeContractEventGoToDetail {};

using TavlocoreRecipeContractEvent = std::variant<TavlocoreRecipeContractEventFetchRecipeFromId,
    TavlocoreRecipeContractEventFetchRecipeFromCriteria, TavlocoreRecipeContractEventGoToDetail>;

/// A recipe card.
class TAVLO_API TavlocoreRecipeViewModel : public ContractViewModel<TavlocoreRecipeContractState> {
public:
    static constexpr std::string_view kind = "Recipe";

    TavlocoreRecipeViewModel();

    /// Silent until the recipe is in the basket. When it leaves, the recipe's own count comes back.
    Flow<std::int32_t> guestsInBasket;

    void setEventEvent(const TavlocoreRecipeContractEvent& event);
    void sendAnalyticsImpression();

private:
    void publish() override;
    void publishFailure() override;
    void show(std::string recipeId);

    // Unset until a recipe is first asked for; until then publish() leaves the state alone.
    std::optional<std::string> recipeId_;
};

} // namespace tavlo
