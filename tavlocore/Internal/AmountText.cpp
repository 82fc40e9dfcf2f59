/*
 * Reads amounts as recipes write them. A reader takes the quantity off the front of the text, and
 * what is left must, as a whole, name a unit. Units are brought to a plain form, then looked up by
 * their own names and after that among other spellings. The reader looks ahead for ranges and
 * mixed numbers, and steps back where it finds none.
 */
#include "Platform/Foundation/Unicode.h"
#include "tavlocore/Internal/Amount.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace tavlo {

namespace {

/// Other ways of writing a unit, in lower case, and the unit's own name.
constexpr std::pair<std::string_view, std::string_view> spellings[]{
    {"tin", "can"},
    {"tins", "can"},
    {"gram", "g"},
    {"grams", "g"},
    {"gramme", "g"},
    {"grammes", "g"},
    {"kgs", "kg"},
    {"kilo", "kg"},
    {"kilos", "kg"},
    {"kilogram", "kg"},
    {"kilograms", "kg"},
    {"kilogramme", "kg"},
    {"kilogrammes", "kg"},
    {"millilitre", "ml"},
    {"millilitres", "ml"},
    {"milliliter", "ml"},
    {"milliliters", "ml"},
    {"centilitre", "cl"},
    {"centilitres", "cl"},
    {"centiliter", "cl"},
    {"centiliters", "cl"},
    {"decilitre", "dl"},
    {"decilitres", "dl"},
    {"deciliter", "dl"},
    {"deciliters", "dl"},
    {"litre", "l"},
    {"litres", "l"},
    {"liter", "l"},
    {"liters", "l"},
    {"teaspoon", "tsp"},
    {"teaspoons", "tsp"},
    {"tsps", "tsp"},
    {"tablespoon", "tbsp"},
    {"tablespoons", "tbsp"},
    {"tbs", "tbsp"},
    {"tbsps", "tbsp"},
    {"fluid ounce", "fl oz"},
    {"fluid ounces", "fl oz"},
    {"fluid oz", "fl oz"},
    {"floz", "fl oz"},
    {"pt", "pint"},
    {"pts", "pint"},
    {"ounce", "oz"},
    {"ounces", "oz"},
    {"lbs", "lb"},
    {"pound", "lb"},
    {"pounds", "lb"},
    {"pack", "packet"},
    {"packs", "packet"},
    {"pkt", "packet"},
    {"pkts", "packet"},
};

constexpr std::pair<std::string_view, double> vulgarFractions[]{
    {"¼", 1.0 / 4},
    {"½", 1.0 / 2},
    {"¾", 3.0 / 4},
    {"⅐", 1.0 / 7},
    {"⅑", 1.0 / 9},
    {"⅒", 1.0 / 10},
    {"⅓", 1.0 / 3},
    {"⅔", 2.0 / 3},
    {"⅕", 1.0 / 5},
    {"⅖", 2.0 / 5},
    {"⅗", 3.0 / 5},
    {"⅘", 4.0 / 5},
    {"⅙", 1.0 / 6},
    {"⅚", 5.0 / 6},
    {"⅛", 1.0 / 8},
    {"⅜", 3.0 / 8},
    {"⅝", 5.0 / 8},
    {"⅞", 7.0 / 8},
};

/// Reads a number from the front of a text, as recipes write it: "2", "0.5", "1/2", "1 1/2", "1½", "2-3", "2 to 3".
class QuantityReader {
public:
    // Holds a view and copies nothing, so the text must outlive the reader.
    explicit QuantityReader(std::string_view text)
        : rest_(text) {}

    /// What follows the number.
    std::string_view rest() const { return rest_; }

    /// Spaces, also those that do not break.
    void skipBlanks() {
        while (skip(" ") || skip("\u00a0")) {
        }
    }

    std::optional<double> quantity() {
        const auto low = single();
        if (!low) return std::nullopt;
        const auto beforeRange = rest_;
        skipBlanks();
        if (!skip("-") && !skip("–") && !skip("to")) {
            // No range follows, so the blanks are given back: "2 cloves" leaves " cloves".
            rest_ = beforeRange;
            return low;
        }
        skipBlanks();
        const auto high = single();
        // Once a range mark is read there must be an upper end no lower than the first: "2-3"
        // gives 3, while "2-" and "3-2" give nothing.
        if (!high || *high < *low) return std::nullopt;
        return high;
    }

private:
    /// A whole or decimal number, a fraction, a mixed number or a vulgar fraction.
    std::optional<double> single() {
        if (const auto fraction = vulgar()) return fraction;
        const auto whole = decimal();
        if (!whole) return std::nullopt;
        if (skip("/") || skip("⁄")) {
            const auto below = integer();
            // Refuses "1/0", which would divide by zero, and "1.5/2". The slash is taken by now,
            // so there is no falling back to the whole number.
            if (!below || *below == 0 || *whole != std::floor(*whole)) return std::nullopt;
            return *whole / *below;
        }
        // A decimal takes no fraction after it: "1.5 ½" reads as 1.5 and leaves the rest.
        if (*whole != std::floor(*whole)) return whole;
        const auto beforePart = rest_;
        skipBlanks();
        // Both "1½" and "1 ½" come here and give 1.5.
        if (const auto part = vulgar()) return *whole + *part;
        if (const auto above = integer(); above && (skip("/") || skip("⁄"))) {
            // For "1 1/2" this is 1 + 1 / 2 = 1.5. The part must be less than a whole, which also
            // rules out a divisor of 0.
            if (const auto below = integer(); below && *above < *below) return *whole + *above / *below;
        }
        // Undoes what was read in search of a part: "1 3/2" reads as 1 and leaves " 3/2".
        rest_ = beforePart;
        return whole;
    }

    std::optional<double> vulgar() {
        // Each glyph is beyond ASCII.
        if (rest_.empty() || static_cast<unsigned char>(rest_.front()) < 0x80) return std::nullopt;
        for (const auto& [glyph, value] : vulgarFractions) {
            if (skip(glyph)) return value;
        }
        return std::nullopt;
    }

    std::optional<double> decimal() { return number(true); }

    std::optional<double> integer() { return number(false); }

    /// The digits at the front, and the points among them if `withPoints`.
    std::optional<double> number(bool withPoints) {
        // A double holds every whole number up to 2^53, which has 16 digits, so sums of up to 15
        // digits lose nothing.
        constexpr std::size_t exactDigits = 15;
        std::size_t length = 0;
        bool hasPoint = false;
        for (; length < rest_.size(); ++length) {
            const char c = rest_[length];
            if (withPoints && c == '.') {
                // Further points are taken in as well, so "1.2.3" goes to `parseNumber` in one
                // piece and is refused there.
                hasPoint = true;
            } else if (c < '0' || c > '9') {
                break;
            }
        }
        // A number has to begin with a digit: ".5" is not read.
        if (length == 0 || rest_.front() == '.') return std::nullopt;
        std::optional<double> value;
        if (!hasPoint && length <= exactDigits) {
            // Whole numbers, the usual amounts, are exact as they are summed.
            double whole = 0;
            for (const char c : rest_.substr(0, length)) whole = whole * 10 + (c - '0');
            value = whole;
        } else {
            value = parseNumber(rest_.substr(0, length));
        }
        // Moves on only after success, so a failed reading leaves the text as it was for the next
        // attempt.
        if (value) rest_.remove_prefix(length);
        return value;
    }

    bool skip(std::string_view word) {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    std::string_view rest_;
};

/// Lower case, with single spaces and without the points of an abbreviation: "Fl. Oz." is "fl oz".
std::string plainUnit(std::string_view written) {
    std::string plain;
    for (const char letter : written) {
        const bool isGap = letter == ' ' || letter == '.';
        // A gap at the start, or after another gap, adds nothing. In "Fl. Oz." the first point
        // becomes the space, the blank after it is dropped, and the space from the last point is
        // removed below.
        if (isGap && !plain.empty() && plain.back() != ' ') plain += ' ';
        if (!isGap) plain += platform::asciiLower(letter);
    }
    if (plain.ends_with(' ')) plain.pop_back();
    return plain;
}

} // namespace

const Unit* readUnit(std::string_view written) {
    const auto plain = plainUnit(written);
    // Covers singulars and plurals from the table of units, and the empty text, which means
    // pieces.
    if (const auto* unit = findUnit(plain)) return unit;
    const auto* spelling = std::ranges::find_if(spellings, [&](const auto& each) { return each.first == plain; });
    // The table leads to a unit's own name, so "tins" becomes "can" and is looked up again.
    return spelling == std::end(spellings) ? nullptr : findUnit(spelling->second);
}

std::optional<Amount> Amount::parse(std::string_view text) {
    QuantityReader reader(text);
    const auto value = reader.quantity();
    reader.skipBlanks();
    // All of the rest has to be the unit: "400 g" is read, "400 g flour" is not, and "6" leaves an
    // empty rest and counts pieces.
    const auto* unit = value ? readUnit(reader.rest()) : nullptr;
    // A unit is looked for only when there is a value, so checking `unit` first makes it right to
    // dereference `value` after it.
    if (!unit || *value < 0.001 || *value > 1e6) return std::nullopt;
    return Amount{*value, unit};
}

} // namespace tavlo
