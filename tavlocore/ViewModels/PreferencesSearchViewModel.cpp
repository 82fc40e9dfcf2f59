/*
 * Proposes ingredient tags for the text typed last. A search stores its text before it fetches,
 * and publishing reads the stored text, so a change of the catalogue can be answered without a new
 * call.
 */
#include "tavlocore/ViewModels/PreferencesSearchViewModel.h"

#include "tavlocore/Internal/Session.h"
#include "tavlocore/Internal/Words.h"

namespace tavlo {

namespace {

/// The page does not scroll.
constexpr std::size_t mostProposals = 8;

} // namespace

TavlocorePreferencesSearchViewModel::TavlocorePreferencesSearchViewModel()
    : ContractViewModel(kind) {
    // Nothing is fetched yet, as the default state is already idle.
    follow(session().catalogueChanges());
}

void TavlocorePreferencesSearchViewModel::searchSearch(const std::string& search) {
    if (!accepts("searchSearch", {search})) return;
    search_ = search;
    fetch();
}

void TavlocorePreferencesSearchViewModel::publish() {
    const Words words(search_);
    // Text without words goes back to idle; empty is left for a search without matches.
    if (words.empty()) return uiState.update({});
    const auto isIngredient = [](const Tag& tag) { return tag.kind == Tag::Kind::ingredient; };
    uiState.update(
        {successOrEmpty(recordsOf(words.find(session().catalogue().tags.all(), mostProposals, isIngredient)))});
}

void TavlocorePreferencesSearchViewModel::publishFailure() {
    fail(&TavlocorePreferencesSearchContractState::searchProposal);
}

} // namespace tavlo
