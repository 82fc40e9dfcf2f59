/*
 * Turns a request for suggested recipes into a published list. Both events are reduced to criteria
 * and a count, which ask() stores before it fetches. publish() works from the stored pair alone,
 * so after a change of the preferences the last request can be answered again without a new event.
 */
#include "tavlocore/ViewModels/RecipeCarouselViewModel.h"

#include "Platform/Foundation/Overloaded.h"
#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreRecipeCarouselViewModel::TavlocoreRecipeCarouselViewModel()
    : ContractViewModel(kind) {
    follow(session().preferences.changes());
}

void TavlocoreRecipeCarouselViewModel::setEventEvent(const TavlocoreRecipeCarouselContractEvent& event) {
    const auto forProduct = [this](const TavlocoreRecipeCarouselContractEventGetRecipeSuggestionsFromId& request) {
        if (!accepts("GetRecipeSuggestionsFromId", {request.productId, request.numberOfResult})) return;
        // A product is asked for as criteria with a single product id, so both kinds of request
        // share one path from here on.
        ask({.productIds = {request.productId}}, request.numberOfResult);
    };
    const auto forCriteria = [this](
                                 const TavlocoreRecipeCarouselContractEventGetRecipeSuggestionsFromCriteria& request) {
        if (!accepts("GetRecipeSuggestionsFromCriteria", {request.numberOfResult})) return;
        ask(request.criteria, request.numberOfResult);
    };
    std::visit(platform::Overloaded{forProduct, forCriteria}, event);
}

void TavlocoreRecipeCarouselViewModel::ask(TavlocoreSuggestionsCriteria criteria, std::int32_t count) {
    criteria_ = std::move(criteria);
    count_ = count;
    fetch();
}

void TavlocoreRecipeCarouselViewModel::publish() {
    // Until a request has been accepted there are no criteria, and the state is left as it was.
    if (criteria_) uiState.update({successOrEmpty(recordsOf(session().suggestions(*criteria_, count_)))});
}

void TavlocoreRecipeCarouselViewModel::publishFailure() {
    fail(&TavlocoreRecipeCarouselContractState::suggestions);
}

} // namespace tavlo
