/*
 * Fills the pattern of a version 4 UUID with random digits, from a generator that each thread
 * seeds on its first call.
 */
#include "Platform/Foundation/Uuid.h"

#include <random>

namespace platform {

std::string makeUuid() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();

    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x') digit = "0123456789ABCDEF"[generator() % 16];
        // This digit carries the variant bits, binary 10, which leaves only 8, 9, A and B.
        if (digit == 'y') digit = "89AB"[generator() % 4];
    }
    return uuid;
}

} // namespace platform
