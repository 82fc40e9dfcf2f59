#pragma once

#include "Platform/Export.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using FormatArgument = std::variant<std::int64_t, double, std::string_view>;

/// printf-style formatting that is safe with any format; `%@` takes a text, as `%s` does.
/// A format whose conversions don't fit the arguments comes back as it is. A blank is no flag: "20% down" is plain
/// text.
PLATFORM_API std::string formatted(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// The same, with numbers written as the user's locale writes them.
PLATFORM_API std::string localizedFormatted(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Formats the host's translation of `key`, or `key` itself when its string table has none.
PLATFORM_API std::string localizedString(std::string_view key, std::initializer_list<FormatArgument> arguments = {});

} // namespace platform
