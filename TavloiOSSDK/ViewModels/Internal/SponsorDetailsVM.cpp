/*
 * Mirrors the core's sponsor state and sorts its blocks by position before publishing them.
 */
#include "TavloiOSSDK/ViewModels/Internal/SponsorDetailsVM.h"

#include <algorithm>

namespace tavlo {

SponsorDetailsVM::SponsorDetailsVM() {
    mirror<SponsorDetailsVM>(uiState, &SponsorDetailsVM::receive);
}

List<TavlocoreSponsorBlock> SponsorDetailsVM::byPosition(List<TavlocoreSponsorBlock> blocks) {
    // The comparison below reads `attributes` unchecked, so only blocks that pass this test may
    // reach it.
    const auto hasPosition = [](const auto& block) { return block && block->attributes; };
    const auto before = [](const auto& a, const auto& b) {
        return a->attributes->position < b->attributes->position;
    };
    // Sorts each run of blocks with positions on its own: 3, 1, none, 2, 0 becomes 1, 3, none, 0,
    // 2.
    for (auto run = blocks.begin(); run != blocks.end();) {
        const auto end = std::find_if_not(run, blocks.end(), hasPosition);
        // Stable, so blocks with equal positions keep the core's order.
        std::stable_sort(run, end, before);
        // Moves past the blocks without a position, also when the list begins with one and the
        // first run is empty.
        run = std::find_if(end, blocks.end(), hasPosition);
    }
    return blocks;
}

void SponsorDetailsVM::receive(const auto& value) {
    state = value;
    // Without data the blocks published before stay.
    if (const auto blocks = value ? successData(value->sponsorBlocks) : nullptr) {
        sponsorBlocks = byPosition(*blocks);
    }
}

} // namespace tavlo
