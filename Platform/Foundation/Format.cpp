/*
 * Expands printf-style formats against typed arguments. substitute walks the text, takeConversion
 * parses what follows a percent sign, converted checks the argument's type and writes it, and
 * padded brings it to its width. The take functions consume what they recognise from the front of
 * the view they are given. A percent sign that starts no conversion stays as text, whereas a
 * conversion without a fitting argument gives up the whole result.
 */
#include "Platform/Foundation/Format.h"

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/NumberFormatter.h"

#include <charconv>
#include <cmath>
#include <span>

namespace platform {
namespace {

// Caps widths, precisions and positions alike, and fixedPoint sizes its buffer by it.
constexpr std::size_t widestField = 100;

enum class Digits { plain, localized };

/// What follows a percent sign: `[position$][flags][width][.precision][length]type`.
struct Conversion {
    /// From 1; 0 takes the next argument.
    std::size_t position = 0;
    std::string_view flags;
    std::size_t width = 0;
    std::optional<std::size_t> precision;
    char type = 0;

    bool has(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

std::string_view takeAnyOf(std::string_view& text, std::string_view characters) {
    const auto taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

bool take(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

std::size_t takeNumber(std::string_view& text) {
    std::size_t number = 0;
    // Capping at each digit keeps a long number from overflowing: 4000 goes 4, 40, 100, 100.
    // Without digits the result is 0.
    for (const char digit : takeAnyOf(text, "0123456789")) number = std::min(number * 10 + (digit - '0'), widestField);
    return number;
}

/// Takes nothing unless `text` starts with a conversion.
std::optional<Conversion> takeConversion(std::string_view& text) {
    // Works on a copy, because leading digits are a position only if a dollar sign follows. In
    // %05d the 05 is first read as a position, then given back and read again as flag 0 and width
    // 5.
    auto rest = text;
    Conversion conversion{.position = takeNumber(rest)};
    if (!take(rest, '$')) {
        conversion.position = 0;
        rest = text;
    }
    conversion.flags = takeAnyOf(rest, "-+0");
    conversion.width = takeNumber(rest);
    // A point without digits means precision 0, not the default of 6.
    if (take(rest, '.')) conversion.precision = takeNumber(rest);
    takeAnyOf(rest, "lz");
    // Anything but 0 means another character comes next or the text has ended; text is still
    // untouched then.
    if (rest.find_first_of("diufs@") != 0) return std::nullopt;
    conversion.type = rest.front();
    text = rest.substr(1);
    return conversion;
}

std::string fixedPoint(double value, std::size_t fractionDigits) {
    // The largest double has 309 digits before the point; with sign, point and 100 fraction digits
    // that makes 411 characters, and the buffer holds 412.
    char digits[std::numeric_limits<double>::max_exponent10 + widestField + 4];
    return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, int(fractionDigits)).ptr};
}

std::string inUsersLocale(double value, std::size_t fractionDigits) {
    const NumberFormatter formatter{
        .maximumFractionDigits = int(fractionDigits),
        .positiveFormat = "#,##0" + (fractionDigits ? "." + std::string(fractionDigits, '0') : ""),
    };
    // The pattern covers values that are not negative, so the sign is written here and the
    // formatter gets the absolute value.
    return (value < 0 ? "-" : "") + formatter.string(std::abs(value)).value_or("");
}

/// Absent when the argument is not of the conversion's type.
std::optional<std::string> converted(const Conversion& conversion, const FormatArgument& argument, Digits digits) {
    if (conversion.type == 's' || conversion.type == '@') {
        const auto* text = std::get_if<std::string_view>(&argument);
        return text ? std::optional(std::string(*text)) : std::nullopt;
    }

    std::string number;
    // Numbers are not converted between kinds: a whole number for %f, or a real one for %d, counts
    // as a mismatch.
    if (const auto* real = std::get_if<double>(&argument); real && conversion.type == 'f') {
        const auto precision = conversion.precision.value_or(6);
        number = digits == Digits::localized ? inUsersLocale(*real, precision) : fixedPoint(*real, precision);
    } else if (const auto* whole = std::get_if<std::int64_t>(&argument); whole && conversion.type != 'f') {
        number = digits == Digits::localized ? inUsersLocale(double(*whole), 0) : std::to_string(*whole);
    } else {
        return std::nullopt;
    }
    return conversion.has('+') && !number.starts_with('-') ? "+" + number : number;
}

std::string padded(std::string field, const Conversion& conversion) {
    // The min keeps the unsigned subtraction from wrapping when the field is already wider than
    // asked.
    const auto missing = conversion.width - std::min(conversion.width, field.size());
    if (conversion.has('-')) return field.append(missing, ' ');
    // Zeros go behind a sign: -5 at width 4 becomes -005. A minus flag has already won over the
    // zero flag above.
    if (conversion.has('0')) return field.insert(field.find_first_of("+-") == 0 ? 1 : 0, missing, '0');
    return field.insert(0, missing, ' ');
}

std::string substitute(std::string_view format, std::span<const FormatArgument> arguments, Digits digits) {
    std::string result;
    std::size_t nextIndex = 0;
    for (auto rest = format; !rest.empty();) {
        const char character = rest.front();
        rest.remove_prefix(1);
        // For a doubled percent sign, take removes the second one and the first is added as plain
        // text.
        const auto conversion = character == '%' && !take(rest, '%') ? takeConversion(rest) : std::nullopt;
        if (!conversion) {
            result += character;
            continue;
        }
        // An explicit position leaves nextIndex alone, so "%2$@ %@" writes the second argument and
        // then the first.
        const auto index = conversion->position ? conversion->position - 1 : nextIndex++;
        const auto field = index < arguments.size() ? converted(*conversion, arguments[index], digits) : std::nullopt;
        if (!field) return std::string(format);
        result += padded(*field, *conversion);
    }
    return result;
}

} // namespace

std::string formatted(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return substitute(format, arguments, Digits::plain);
}

std::string localizedFormatted(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return substitute(format, arguments, Digits::localized);
}

std::string localizedString(std::string_view key, std::initializer_list<FormatArgument> arguments) {
    // Kept in a local because formatted receives only a view of it.
    const auto translation = Bundle::main().string(key);
    return formatted(translation ? *translation : key, arguments);
}

} // namespace platform
