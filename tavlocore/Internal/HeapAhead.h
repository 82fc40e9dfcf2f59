#pragma once

#include <cstddef>

namespace tavlo {

/// Makes room for about `bytes` more in the calling thread's part of the heap at once. Where a thread's heap grows a
/// page at a time, each step is a system call that every other thread waits for.
void growHeapAhead(std::size_t bytes);

/// Asks that a large block that is about to be filled be backed by large pages, each of which the system then provides
/// at once for many small ones.
void preferLargePages(const void* block, std::size_t bytes);

} // namespace tavlo
