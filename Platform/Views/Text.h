#pragma once

#include "Platform/Foundation/Format.h"
#include "Platform/Tree/View.h"

namespace platform {

/// Shows `text` as it is. It wraps to the width that it is offered, and ends in an ellipsis where lines run out.
PLATFORM_API View Text(std::string text);

/// Looks `key` up in the host's string table and formats it: `LocalizedText("%lld", {count})`.
inline View LocalizedText(std::string_view key, std::initializer_list<FormatArgument> arguments = {}) {
    return Text(localizedString(key, arguments));
}

} // namespace platform
