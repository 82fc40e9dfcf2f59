/*
 * Declares the state, the two request events and the model that answers them with a list of
 * recipes. A caller sends one of the events, and the model remembers what it asked for and puts
 * the result in the state's suggestions. A later request replaces the earlier one.
 */
#pragma once

#include "tavlocore/Records/Recipe.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreRecipeCarouselContractState {
    TavlocoreBasicUiState<List<TavlocoreRecipe>> suggestions{};

    bool operator==(const TavlocoreRecipeCarouselContractState&) const = default;
};

struct TavlocoreRecipeCarouselContractEventGetRecipeSuggestionsFromId {
    std::string productId{};
    std::int32_t numberOfResult = 0;
};

struct TavlocoreRecipeCarouselContractEventGetRecipeSuggestionsFromCriteria {
    TavlocoreSuggestionsCriteria criteria{};
    std::int32_t numberOfResult = 0;
};

using TavlocoreRecipeCarouselContractEvent =
    std::variant<TavlocoreRecipeCarouselContractEventGetRecipeSuggestionsFromId,
        TavlocoreRecipeCarouselContractEventGetRecipeSuggestionsFromCriteria>;

/// Recipes suggested for a product or for criteria.
class TAVLO_API TavlocoreRecipeCarouselViewModel : public ContractViewModel<TavlocoreRecipeCarouselContractState> {
public:
    static constexpr std::string_view kind = "RecipeCarousel";

    TavlocoreRecipeCarouselViewModel();

    void setEventEvent(const TavlocoreRecipeCarouselContractEvent& event);

private:
    void publish() override;
    void publishFailure() override;
    void ask(TavlocoreSuggestionsCriteria criteria, std::int32_t count);

    // Unset until the first accepted request, which is how publish() knows whether there is
    // anything to answer.
    std::optional<TavlocoreSuggestionsCriteria> criteria_;
    // Written together with criteria_ in ask(), and read only when those are set.
    std::int32_t count_ = 0;
};

} // namespace tavlo
