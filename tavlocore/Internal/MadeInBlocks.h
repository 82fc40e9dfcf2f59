#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace tavlo {

/// Appends `count` shared objects to `made`, made in blocks of a few dozen, for the thousands that a long recipe has:
/// one allocation for many, each small enough to come from memory freed before rather than from fresh pages of the
/// system, which cost more to touch than the objects to make. A block lives for as long as any of its objects is
/// held. `make(slot, index)` emplaces the object of that index into its empty slot.
template <class T, class Pointer, class Make>
void makeInBlocks(std::vector<Pointer>& made, std::size_t count, Make make) {
    constexpr std::size_t blockBytes = 16 * 1024;
    constexpr std::size_t perBlock = std::max<std::size_t>(1, blockBytes / sizeof(std::optional<T>));
    made.reserve(made.size() + count);
    for (std::size_t first = 0; first < count; first += perBlock) {
        const auto block = std::make_shared<std::vector<std::optional<T>>>(std::min(perBlock, count - first));
        for (std::size_t index = 0; index < block->size(); ++index) {
            auto& slot = (*block)[index];
            make(slot, first + index);
            made.emplace_back(block, &*slot);
        }
    }
}

} // namespace tavlo
