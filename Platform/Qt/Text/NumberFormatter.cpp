/*
 * Turns doubles into text and text back into doubles by the conventions of the locale that the
 * environment names, using ICU. Both directions take their format from a small cache of each
 * thread, which makes one on a miss and keeps failures too. What cannot be formatted, or parsed to
 * its end, gives nullopt.
 */
#include "Platform/Foundation/NumberFormatter.h"

#include <unicode/decimfmt.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t longestNumber = 400;
constexpr std::size_t keptFormats = 16;

/// Such as "fr_FR". The C locale has no grouping and no currency, so plain English stands in for it.
std::string_view usersLocale() {
    // The first variable that is set and not empty decides. Its encoding and modifier are cut off:
    // "de_DE.UTF-8" gives "de_DE", while "C.UTF-8" gives "C" and so "en_US".
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* const value = std::getenv(variable);
        if (!value || !*value) continue;
        const auto name = std::string_view(value).substr(0, std::string_view(value).find_first_of(".@"));
        return name == "C" || name == "POSIX" ? "en_US" : name;
    }
    return "en_US";
}

/// Null for a locale or a pattern that cannot be used.
std::unique_ptr<icu::NumberFormat> makeFormat(const NumberFormatter& options, const std::string& locale) {
    const bool isCurrency = options.style == NumberFormatter::Style::currency;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createInstance(locale.c_str(), isCurrency ? UNUM_CURRENCY : UNUM_DECIMAL, status));
    auto* const decimal = dynamic_cast<icu::DecimalFormat*>(format.get());
    if (!decimal) return nullptr;

    format->setGroupingUsed(isCurrency);
    if (!options.positiveFormat.empty()) {
        decimal->applyPattern(icu::UnicodeString::fromUTF8(options.positiveFormat), status);
    }
    if (auto code = icu::UnicodeString::fromUTF8(options.currencyCode); isCurrency && code.length() == 3) {
        format->setCurrency(code.getTerminatedBuffer(), status);
    }
    // Set after the pattern and the currency, so that the caller's limit has the last word. A
    // currency with two digits shows none at a limit of 0, and still at least two at a limit of 3.
    const int fractionDigits = std::max(0, options.maximumFractionDigits);
    format->setMinimumFractionDigits(std::min(format->getMinimumFractionDigits(), fractionDigits));
    format->setMaximumFractionDigits(fractionDigits);
    // ICU calls that take a status do nothing once it holds an error, so one check covers them
    // all.
    return U_SUCCESS(status) ? std::move(format) : nullptr;
}

/// Making a format costs sixty times as much as using one.
const icu::NumberFormat* keptFormat(const NumberFormatter& options) {
    struct Entry {
        NumberFormatter options;
        std::string locale;
        std::unique_ptr<icu::NumberFormat> format;
    };
    thread_local std::vector<Entry> entries;

    const std::string locale(usersLocale());
    for (const auto& entry : entries) {
        if (entry.options == options && entry.locale == locale) return entry.format.get();
    }
    // The oldest entry goes, however recently it was used, so a returned pointer holds only until
    // a later miss on the same thread.
    if (entries.size() == keptFormats) entries.erase(entries.begin());
    entries.push_back({options, locale, makeFormat(options, locale)});
    return entries.back().format.get();
}

} // namespace

std::optional<std::string> NumberFormatter::string(double value) const {
    if (!std::isfinite(value)) return std::nullopt;
    // A negative value goes without positiveFormat and takes the locale's own pattern.
    const auto* const format =
        keptFormat(value < 0 ? NumberFormatter{style, maximumFractionDigits, currencyCode} : *this);
    if (!format) return std::nullopt;

    icu::UnicodeString text;
    std::string result;
    // Negative zero has no sign for a reader.
    return format->format(value == 0 ? 0.0 : value, text).toUTF8String(result);
}

std::optional<double> NumberFormatter::number(std::string_view text) const {
    const auto* const format = keptFormat(*this);
    if (!format || text.empty() || text.size() > longestNumber) return std::nullopt;

    const auto characters = icu::UnicodeString::fromUTF8(text);
    icu::Formattable parsed;
    icu::ParsePosition position;
    format->parse(characters, parsed, position);
    UErrorCode status = U_ZERO_ERROR;
    const double value = parsed.getDouble(status);
    // "12abc" stops at 2 of 5 characters and is refused. A failed parse leaves the index at 0,
    // which would equal the length of an empty text, hence the check above.
    if (position.getIndex() != characters.length() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace platform
