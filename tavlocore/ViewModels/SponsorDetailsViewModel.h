/*
 * Declares a model that takes a sponsor and offers its blocks as a state that can be compared.
 */
#pragma once

#include "tavlocore/Records/Sponsor.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreSponsorDetailsContractState {
    TavlocoreBasicUiState<List<TavlocoreSponsorBlock>> sponsorBlocks{};

    bool operator==(const TavlocoreSponsorDetailsContractState&) const = default;
};

class TAVLO_API TavlocoreSponsorDetailsViewModel : public ContractViewModel<TavlocoreSponsorDetailsContractState> {
public:
    static constexpr std::string_view kind = "SponsorDetails";

    TavlocoreSponsorDetailsViewModel();

    void fetchSponsorBlockByIdsSponsor(const Ref<TavlocoreSponsor>& sponsor);

private:
    void publish() override;
    void publishFailure() override;

    // Only the id is kept, not the record that was passed in. Unset until the first accepted call.
    std::optional<std::string> sponsorId_;
};

} // namespace tavlo
