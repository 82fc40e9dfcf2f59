/*
 * Feeds one fuzzed format string, with up to three fuzzed arguments, to the plain and the
 * localized formatter, then once more to the localized one with a single integer. The results are
 * dropped, so only a crash or a sanitizer report counts as a failure.
 */
#include "Platform/Foundation/Format.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::FormatArgument;

std::string formattedBoth(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return platform::formatted(format, arguments) + platform::localizedFormatted(format, arguments);
}

} // namespace

/// A count, up to three arguments of any kind, then the format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto count = input.ConsumeIntegral<std::int64_t>();
    std::vector<std::string> texts;
    // At most three texts are added, so this reserve keeps them from moving, and an argument that
    // refers to its text stays valid.
    texts.reserve(3);
    std::vector<FormatArgument> arguments;
    for (auto left = input.ConsumeIntegralInRange(0, 3); left > 0; --left) {
        switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: arguments.emplace_back(input.ConsumeIntegral<std::int64_t>()); break;
        // Any bits, so not-a-number and the infinities too.
        case 1: arguments.emplace_back(std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>())); break;
        default: arguments.emplace_back(texts.emplace_back(input.ConsumeRandomLengthString(64))); break;
        }
    }
    const auto format = input.ConsumeRemainingBytesAsString();

    // An initializer list has its length fixed at compile time, so each argument count needs its
    // own call.
    switch (arguments.size()) {
    case 0: formattedBoth(format, {}); break;
    case 1: formattedBoth(format, {arguments[0]}); break;
    case 2: formattedBoth(format, {arguments[0], arguments[1]}); break;
    default: formattedBoth(format, {arguments[0], arguments[1], arguments[2]}); break;
    }
    // As a counted text is written.
    platform::localizedFormatted(format, {count});
    return 0;
}
