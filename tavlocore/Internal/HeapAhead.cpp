#include "tavlocore/Internal/HeapAhead.h"

#include <cstdlib>
#include <vector>

namespace tavlo {

void growHeapAhead(std::size_t bytes) {
#ifdef __GLIBC__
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

} // namespace tavlo
