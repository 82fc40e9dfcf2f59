#include "tavlocore/Internal/HeapAhead.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace tavlo {

namespace {

constexpr std::size_t largePage = 2 << 20;

} // namespace

void growHeapAhead(std::size_t bytes) {
#ifdef __GLIBC__
    // Freeing a block that the allocator mapped on its own raises the size from which it maps them to that block's,
    // so that the next one of `bytes` grows the heap in one step, much of it on large pages that later blocks share.
    constexpr std::size_t largestStep = 16 << 20;
    if (bytes <= largestStep) {
        std::free(std::malloc(bytes + largePage));
        void* room = std::malloc(bytes);
        // Not the end of the room, where the last large page that a thread touches would stay resident in part unused.
        preferLargePages(room, bytes / 2);
        // Freed, it stays in the heap as free room: the heap gives back only more than twice the mapped block's size.
        std::free(room);
        return;
    }
    // Below the size that the allocator maps on its own. Freed in order, the blocks come together again as free room
    // that the heap keeps.
    constexpr std::size_t block = 64 << 10;
    std::vector<void*> blocks;
    blocks.reserve(bytes / block);
    for (std::size_t grown = 0; grown < bytes; grown += block) blocks.push_back(std::malloc(block));
    for (void* each : blocks) std::free(each);
#else
    static_cast<void>(bytes);
#endif
}

void preferLargePages(const void* block, std::size_t bytes) {
#ifdef __linux__
    // Only the whole large pages within the block.
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const auto from = (start + largePage - 1) / largePage * largePage;
    const auto to = (start + bytes) / largePage * largePage;
    if (block && to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    static_cast<void>(block);
    static_cast<void>(bytes);
#endif
}

} // namespace tavlo
