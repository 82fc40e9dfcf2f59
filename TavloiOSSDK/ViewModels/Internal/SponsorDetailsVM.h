#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/SponsorDetailsViewModel.h"

#include <algorithm>

namespace tavlo {

class SponsorDetailsVM : public TavlocoreSponsorDetailsViewModel, public BridgeModel {
public:
    Published<std::optional<TavlocoreSponsorDetailsContractState>> state{this};
    /// In display order.
    Published<List<TavlocoreSponsorBlock>> sponsorBlocks{this};

    SponsorDetailsVM() {
        mirror(uiState, [this](const auto& value) {
            state = value;
            if (const auto blocks = value ? successData(value->sponsorBlocks) : nullptr) {
                sponsorBlocks = byPosition(*blocks);
            }
        });
    }

private:
    /// A block without attributes has no position: it keeps its index, and each side of it is ordered on its own.
    static List<TavlocoreSponsorBlock> byPosition(List<TavlocoreSponsorBlock> blocks) {
        const auto hasPosition = [](const auto& block) { return block && block->attributes; };
        const auto before = [](const auto& a, const auto& b) {
            return a->attributes->position < b->attributes->position;
        };
        for (auto run = blocks.begin(); run != blocks.end();) {
            const auto end = std::find_if_not(run, blocks.end(), hasPosition);
            std::stable_sort(run, end, before);
            run = std::find_if(end, blocks.end(), hasPosition);
        }
        return blocks;
    }
};

} // namespace tavlo
