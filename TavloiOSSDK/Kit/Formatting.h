#pragma once

#include "tavlocore/Export.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

/// In the core's currency: "1,234.50 €". Empty for a value that is not finite.
TAVLO_API std::string currencyFormatted(double price);
TAVLO_API std::string currencyFormattedWholeNumber(double price);

/// One guest's share, formatted. Without guests it is the price 0.
TAVLO_API std::string pricePerPerson(double price, std::int64_t numberOfGuests);
/// The same, followed by the words for "per guest".
TAVLO_API std::string pricePerPersonWithText(double price, std::int64_t numberOfGuests);

/// The rest of the text stays as it is.
TAVLO_API std::string capitalizingFirstLetter(std::string_view text);
TAVLO_API void capitalizeFirstLetter(std::string& text);

/// "15m" reads "15 min". Only one unit is spelled out: minutes, else seconds, else hours.
TAVLO_API std::string spellOutTimeUnit(std::string_view duration);

} // namespace tavlo
