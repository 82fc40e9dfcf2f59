#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/SponsorDetailsViewModel.h"

namespace tavlo {

class SponsorDetailsVM : public TavlocoreSponsorDetailsViewModel, public BridgeModel {
public:
    Published<std::optional<TavlocoreSponsorDetailsContractState>> state{this};
    /// In display order.
    Published<List<TavlocoreSponsorBlock>> sponsorBlocks{this};

    SponsorDetailsVM();

private:
    /// A block without attributes has no position: it keeps its index, and each side of it is ordered on its own.
    static List<TavlocoreSponsorBlock> byPosition(List<TavlocoreSponsorBlock> blocks);
    void receive(const auto& value);
};

} // namespace tavlo
