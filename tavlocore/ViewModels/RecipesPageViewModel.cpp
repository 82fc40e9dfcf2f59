/*
 * Publishes a growing first part of the filtered recipe list. restart() goes back to the first
 * page when the catalogue or a listing source changes, and loadPage() moves the end further; both
 * leave it to publish() to cut the list and to decide whether more can be loaded.
 */
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

#include "tavlocore/Internal/Session.h"

#include <algorithm>

namespace tavlo {

TavlocoreRecipesPageViewModel::TavlocoreRecipesPageViewModel()
    : TavlocoreRecipesPageViewModel(kind, TavlocoreFilterInstanceType::catalog) {}

TavlocoreRecipesPageViewModel::TavlocoreRecipesPageViewModel(
    std::string_view modelKind, TavlocoreFilterInstanceType filterType)
    : ContractViewModel(modelKind)
    , filterType_(filterType) {
    follow(session().catalogueChanges(), [this] { restart(); });
    for (const auto* source : session().listingSources(filterType)) follow(*source, [this] { restart(); });
    // An unliked recipe leaves the favourites without sending the shopper back to their first page.
    follow(session().likes.changes(), [this] {
        if (session().filter(filterType_)->isFavorite) refresh();
    });
    fetch();
}

void TavlocoreRecipesPageViewModel::loadPage() {
    // Taking hasMore_ down here makes a second call return at once until publish() sets it again.
    if (!accepts("loadPage") || !std::exchange(hasMore_, false)) return;
    announce(&TavlocoreRecipesPageContractState::isFetchingNewPage, true);
    // Refused, the answer finds the page end as it was, and offers the next page again.
    if (refuses()) return;
    // With 50 recipes the end goes from 20 to 40 to 80; the last page is cut to 50 and hasMore_
    // turns false.
    pageEnd_ *= 2;
    refresh();
}

void TavlocoreRecipesPageViewModel::restart() {
    pageEnd_ = firstPageSize;
    hasMore_ = false;
    refresh();
}

void TavlocoreRecipesPageViewModel::publish() {
    if (session().isLoading()) {
        hasMore_ = false;
        uiState.send({{.recipes = TavlocoreBasicUiStateLoading{}}});
        return;
    }
    const auto& recipes = session().listing(filterType_);
    hasMore_ = recipes.size() > pageEnd_;
    const Recipes page(recipes.begin(), recipes.begin() + std::ptrdiff_t(std::min(pageEnd_, recipes.size())));
    // Sending a whole new state also puts isFetchingNewPage back to false.
    uiState.send({{.recipes = successOrEmpty(recordsOf(page))}});
}

void TavlocoreRecipesPageViewModel::publishFailure() {
    fail(&TavlocoreRecipesPageContractState::recipes);
}

} // namespace tavlo
