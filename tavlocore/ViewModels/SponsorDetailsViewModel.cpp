/*
 * Publishes the blocks of one sponsor, looked up by its stored id in the current catalogue each
 * time, so that a new catalogue can bring new blocks.
 */
#include "tavlocore/ViewModels/SponsorDetailsViewModel.h"

#include "tavlocore/Internal/Session.h"

namespace tavlo {

TavlocoreSponsorDetailsViewModel::TavlocoreSponsorDetailsViewModel()
    : ContractViewModel(kind) {
    follow(session().catalogueChanges());
}

void TavlocoreSponsorDetailsViewModel::fetchSponsorBlockByIdsSponsor(const Ref<TavlocoreSponsor>& sponsor) {
    const auto id = sponsor ? sponsor->id : "";
    if (!accepts("fetchSponsorBlockByIdsSponsor", {id})) return;
    sponsorId_ = id;
    fetch();
}

void TavlocoreSponsorDetailsViewModel::publish() {
    if (!sponsorId_) return;
    const auto* sponsor = session().catalogue().sponsors.find(*sponsorId_);
    // A sponsor that the catalogue lacks gives an empty list, which replaces the blocks shown
    // before.
    uiState.update({successOrEmpty(sponsor ? sponsor->blocks : List<TavlocoreSponsorBlock>())});
}

void TavlocoreSponsorDetailsViewModel::publishFailure() {
    fail(&TavlocoreSponsorDetailsContractState::sponsorBlocks);
}

} // namespace tavlo
