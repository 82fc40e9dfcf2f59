#pragma once

// Marks a function that is compiled, with all that it calls, once more for processors with wider vectors.
// Both versions give the same pixels.
#if defined(__x86_64__) && !defined(__clang__)
#define PLATFORM_PIXEL_LOOP [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define PLATFORM_PIXEL_LOOP
#endif
