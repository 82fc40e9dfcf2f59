/*
 * Formats prices and durations as display text. The price functions all end in priceText, which
 * takes the currency from the core's localisation on each call; the per-person ones divide first
 * and then format. The duration and capitalisation helpers work on the text alone and keep no
 * state.
 */
#include "TavloiOSSDK/Kit/Formatting.h"

#include "Platform/Foundation/NumberFormatter.h"
#include "Platform/Foundation/Unicode.h"
#include "TavloiOSSDK/Kit/Localization.h"
#include "TavloiOSSDK/Kit/Prelude.h"

namespace tavlo {
namespace {

bool includes(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string priceText(double price, int maximumFractionDigits, const char* euroPattern) {
    NumberFormatter formatter{
        .style = NumberFormatter::Style::currency,
        .maximumFractionDigits = maximumFractionDigits,
        .currencyCode = Localization::price().currency().localised(),
    };
    // The euro pattern puts the sign after the amount; other currencies keep the formatter's own
    // pattern.
    if (includes(formatter.currencyCode, "EUR")) formatter.positiveFormat = euroPattern;
    return formatter.string(price).value_or("");
}

/// Replaces each first letter of `unit` with a blank and the whole of it.
std::string withUnit(std::string_view duration, std::string_view unit) {
    std::string result;
    for (const char letter : duration) {
        if (letter == unit.front())
            result.append(" ").append(unit);
        else
            result += letter;
    }
    return result;
}

} // namespace

std::string currencyFormatted(double price) {
    return priceText(price, 2, "#,##0.00 ¤");
}

std::string currencyFormattedWholeNumber(double price) {
    // This pattern has no grouping, so 1234 euros has no thousands separator.
    return priceText(price, 0, "#0 ¤");
}

std::string pricePerPerson(double price, std::int64_t numberOfGuests) {
    // The test for zero avoids a division by zero. A price of 10 for 4 guests gives 2.5, shown
    // with two decimals.
    return currencyFormatted(numberOfGuests == 0 ? 0 : price / double(numberOfGuests));
}

std::string pricePerPersonWithText(double price, std::int64_t numberOfGuests) {
    return pricePerPerson(price, numberOfGuests) + " " + Localization::price().perGuest().localised();
}

std::string capitalizingFirstLetter(std::string_view text) {
    // Splits after the first whole character rather than the first byte, so a multi-byte letter
    // stays in one piece.
    const auto rest = nextCharacter(text, 0);
    return capitalized(text.substr(0, rest)).append(text.substr(rest));
}

void capitalizeFirstLetter(std::string& text) {
    text = capitalizingFirstLetter(text);
}

std::string spellOutTimeUnit(std::string_view duration) {
    for (const std::string_view unit : {"min", "sec", "hour"}) {
        // The first unit that matches ends the search: "1h30m" becomes "1h30 min" and keeps its
        // "h". "15 min" already holds the full word and comes back unchanged.
        if (includes(duration, unit.substr(0, 1)) && !includes(duration, unit)) return withUnit(duration, unit);
    }
    return std::string(duration);
}

} // namespace tavlo
