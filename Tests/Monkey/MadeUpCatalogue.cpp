/*
 * Builds a random catalogue as JSON, with awkward texts, amounts in many spellings and now and
 * then numbers at the limits. One `Maker` draws everything from the caller's random source, so
 * equal states of that source give equal catalogues in one build. The order of the sections
 * matters: recipes pick ids from the diets, equipment, sponsors and ingredients already in the
 * document. Making the ingredients also records the packs of their products, and each recipe line
 * is tried against those, so that its amount stays within what may be bought.
 */
#include "Tests/Monkey/MadeUpCatalogue.h"

#include "Tests/Monkey/CatalogueFacts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace example {
namespace {

using nlohmann::json;

// Between them these hold accents and stacked marks, right-to-left and mixed scripts, joined
// emoji, direction overrides, format specifiers, markup, quotes, control characters and stray
// spaces.
const std::array<std::string, 16> oddTexts{
    "Crème brûlée à l’ancienne",
    "Smørrebrød på rugbrød med æg",
    "شوربة العدس بالكمون والليمون",
    "סלט ירקות עם טחינה",
    "Tagine مع couscous et légumes",
    "親子丼と味噌汁",
    "Phở bò tái chín",
    "🍅👩‍🍳🔥🇮🇹",
    "e\u0301\u0301\u0301 n\u0303",
    "\u202Eevil\u202C reversed",
    "%s %n %d %% {0}",
    "<b>bold</b> & \"quoted\" \\ back",
    "tab\there\nnew line",
    "x",
    "ALL CAPS AND VERY LOUD INDEED",
    "  spaced   out  ",
};

/// Spelled as recipes spell them.
constexpr std::array<std::string_view, 38> units{"g", "grams", "kg", "Kilos", "oz", "lbs", "ml", "millilitres", "cl",
    "dl", "l", "Liters", "tsp", "teaspoons", "tbsp.", "Tablespoons", "tbs", "cups", "fl. oz.", "fluid ounces", "pints",
    "pt", "", "bunches", "can", "cloves", "heads", "jars", "leaves", "loaf", "packets", "pkt", "pinch", "sheets",
    "slices", "sprigs", "stalk", "sticks"};

/// How many packs of a product a line may take for this many guests.
constexpr double mostPacksOfALine = 100'000;
constexpr double mostGuests = 1000;

// Serves for one catalogue: its id counters and recorded packs carry on from call to call and are
// never reset.
class Maker {
public:
    explicit Maker(std::mt19937& random)
        : random_(random) {}

    json catalogue(int recipeCount) {
        json all{{"store", {{"name", text()}, {"checkout", "checkout.html"}}}};
        all["diets"] = list(below(5), [&](int index) { return named("d" + std::to_string(index)); });
        all["equipment"] = list(below(4), [&](int index) { return named("e" + std::to_string(index)); });
        all["sponsors"] = list(below(3), [&](int index) { return sponsor(index); });
        // Grows with the recipes: 100 of them give 26 to 45 ingredients. The cap is 500.
        const auto ingredients = std::clamp(recipeCount / 4 + 1 + below(20), 1, 500);
        all["ingredients"] = list(ingredients, [&](int) { return ingredient(); });
        // Reads the sections above through `all`, so this must come after them.
        all["recipes"] = list(recipeCount, [&](int index) { return recipe(index, all); });
        all["packages"] = list(below(8), [&](int index) { return package(index, recipeCount); });
        return all;
    }

private:
    // A limit of 0 gives 0 instead of a division by zero, which lets callers pass the size of an
    // empty list.
    int below(int limit) { return limit <= 0 ? 0 : int(random_() % unsigned(limit)); }
    bool oneIn(int chances) { return below(chances) == 0; }

    template <class Make>
    json list(int count, Make make) {
        // Starts as an array, since a default `json` is null and a count of 0 would then be
        // written as null instead of [].
        auto items = json::array();
        for (int index = 0; index < count; ++index) items.push_back(make(index));
        return items;
    }

    std::string text() {
        // One text in eight is 400 bytes or longer, made of whole samples, so no character is cut
        // in two.
        if (oneIn(8)) {
            std::string longText;
            while (longText.size() < 400) longText += oddTexts[below(oddTexts.size())] + ' ';
            return longText;
        }
        return oddTexts[below(oddTexts.size())] + (oneIn(2) ? " " + std::to_string(below(1000)) : "");
    }

    json named(std::string id) {
        json item{{"id", std::move(id)}, {"name", text()}};
        if (oneIn(2)) item["icon"] = "pictures/nowhere.png";
        return item;
    }

    json sponsor(int index) {
        return {{"id", "s" + std::to_string(index)}, {"name", text()}, {"logo", "pictures/nowhere.png"},
            {"blocks", list(below(4), [&](int) { return json{{"type", "text"}, {"text", text()}}; })}};
    }

    /// Mostly ordinary, now and then at either end of what the loader takes.
    double number(double ordinary, double least, double most) {
        if (oneIn(20)) return least;
        if (oneIn(20)) return most;
        // A draw of 2500 with an ordinary size of 500 gives 125. Three decimals are kept, as many
        // as `decimalText` writes, and the result never falls below `least`.
        return std::max(least, std::round(double(random_() % 10'000) / 10'000 * ordinary * 1000) / 1000);
    }

    static std::string decimalText(double value) {
        std::array<char, 32> digits{};
        const auto end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, 3).ptr;
        std::string text(digits.begin(), end);
        // The point stops the stripping: "2.500" becomes "2.5", and "100.000" becomes "100." and
        // then "100", with its own zeros kept.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }

    /// In any of the forms that recipes write numbers in.
    std::string numberText(double least) {
        // At most 9, while the upper ends below begin at 10, so a range always rises. `least`
        // binds only the decimal form, which three draws in eight take; the other forms are all at
        // least one half.
        const auto whole = std::to_string(1 + below(9));
        switch (below(8)) {
        case 0: return "1/2";
        case 1: return whole + " 1/4";
        case 2: return "½";
        case 3: return whole + "¾";
        case 4: return whole + "-" + std::to_string(10 + below(5));
        case 5: return whole + " to " + std::to_string(10 + below(5));
        default: return decimalText(number(500, least, 1e6));
        }
    }

    std::string amount(double least = 0.001) {
        const auto unit = std::string(units[below(units.size())]);
        const auto number = numberText(least);
        // Returned alone, as a space behind the number would add nothing for a bare count.
        if (unit.empty()) return number;
        // The space is left out only after a digit, as in "400g"; "2¾" keeps it.
        return number + (oneIn(4) && std::isdigit(static_cast<unsigned char>(number.back())) ? "" : " ") + unit;
    }

    json ingredient() {
        const auto id = "i" + std::to_string(ingredients_++);
        // Enters the ingredient without packs, so one that gets no products is known too.
        packs_[id];
        json item{{"id", id}, {"name", text()}, {"atHome", oneIn(10)}, {"oftenAvoided", oneIn(8)}};
        if (oneIn(3)) item["picture"] = "pictures/nowhere.png";
        if (!oneIn(10)) item["products"] = list(1 + below(4), [&](int) { return product(id); });
        return item;
    }

    json product(const std::string& ingredientId) {
        const auto pack = amount(0.1);
        // Recorded through the same reading that `line` uses, so the kinds of pack and line can be
        // compared.
        packs_[ingredientId].push_back(readMeasure(pack));
        json item{{"id", "p" + std::to_string(products_++)}, {"name", text()}, {"pack", pack},
            {"price", number(20, 0, 100'000)}, {"sponsored", oneIn(10)}};
        if (oneIn(2)) item["brand"] = text();
        if (oneIn(4)) item["ean"] = std::to_string(2'000'000'000'000 + below(1'000'000));
        return item;
    }

    json recipe(int index, const json& all) {
        // The casts drop decimals. The least of 1 keeps the guests above zero, and `line` divides
        // by them.
        json item{{"id", "r" + std::to_string(index)}, {"title", text()}, {"picture", "pictures/nowhere.png"},
            {"guests", int(number(8, 1, 1000))}, {"difficulty", 1 + below(3)}, {"preparation", int(number(60, 0, 1e5))},
            {"cooking", int(number(90, 0, 1e5))}, {"resting", oneIn(4) ? int(number(600, 0, 1e5)) : 0}};
        item["diets"] = some(all["diets"]);
        item["equipment"] = some(all["equipment"]);
        item["sponsors"] = oneIn(5) ? some(all["sponsors"]) : json::array();
        auto lines = json::array();
        // Up to twelve ingredients, each at most once in a recipe.
        for (const auto& ingredient : some(all["ingredients"], 12)) {
            lines.push_back(line(ingredient.get<std::string>(), item["guests"].get<int>()));
        }
        item["ingredients"] = lines;
        item["steps"] = list(below(8), [&](int) { return text(); });
        return item;
    }

    /// Now and then without an amount. Within what the loader takes: so many packs of any product for the most guests.
    std::string line(const std::string& ingredientId, int guests) {
        if (oneIn(12)) return ingredientId;
        // Four tries to find an amount that fits. After that the ingredient is listed without one,
        // which keeps the loop short where a tiny pack makes most amounts too large.
        for (int tries = 0; tries < 4; ++tries) {
            const auto text = amount();
            const auto measure = readMeasure(text);
            const bool fits = std::ranges::all_of(packs_[ingredientId], [&](const Measure& pack) {
                // Scaled to the most guests: 500 g for 2 guests becomes 250,000 g for 1000, which
                // is 1000 packs of 250 g and fits. A pack of another kind sets no limit.
                const double packs = measure.value * mostGuests / guests / pack.value;
                return pack.kind != measure.kind || packs <= mostPacksOfALine;
            });
            if (fits) return text + ' ' + ingredientId;
        }
        return ingredientId;
    }

    /// The ids of a few of `rows`, each once.
    json some(const json& rows, int most = 3) {
        auto ids = json::array();
        const int count = std::min<int>(below(most + 1), int(rows.size()));
        // Takes neighbouring rows from a random start and wraps round: with 5 rows, start 4 and
        // count 3 give rows 4, 0 and 1. The count never exceeds the rows, so none comes twice, and
        // without rows the modulo is not reached.
        const int start = below(int(rows.size()));
        for (int offset = 0; offset < count; ++offset) ids.push_back(rows[(start + offset) % rows.size()]["id"]);
        return ids;
    }

    json package(int index, int recipeCount) {
        const int count = 1 + below(std::min(recipeCount, 30));
        // Wraps round in the same way: of 5 recipes, start 3 and count 4 give r3, r4, r0 and r1.
        const int start = below(recipeCount);
        json item{{"id", "k" + std::to_string(index)}, {"title", text()},
            {"recipes", list(count, [&](int offset) { return "r" + std::to_string((start + offset) % recipeCount); })}};
        if (oneIn(2)) item["subtitle"] = text();
        return item;
    }

    // The caller's own engine, which must outlive this object; each draw moves it on for the
    // caller too.
    std::mt19937& random_;
    /// The packs of each ingredient's products.
    std::map<std::string, std::vector<Measure>> packs_;
    // Numbers the ingredients across the catalogue, as `products_` does the products, so no id
    // repeats.
    int ingredients_ = 0;
    int products_ = 0;
};

} // namespace

std::string madeUpCatalogue(std::mt19937& random, int recipeCount) {
    // `dump` throws on text that is not UTF-8, so texts must be joined whole.
    return Maker(random).catalogue(recipeCount).dump();
}

} // namespace example
