/*
 * Builds the catalogue from its JSON text and stops with an error that names the faulty node.
 * Tags, ingredients with their products, and sponsors are read in turn; recipes and then packages
 * are read on several threads, once the tables that they refer to are complete. Rows point at one
 * another by address, so a table has to leave its rows where they are. Limits on prices, guests
 * and packs are enforced here, and the sums in the basket and in the prices of recipes rely on
 * them.
 */
#include "tavlocore/Internal/CatalogueReader.h"

#include "Platform/Foundation/Unicode.h"
#include "tavlocore/Internal/CheckoutAddress.h"
#include "tavlocore/Internal/HeapAhead.h"
#include "tavlocore/Internal/InParallel.h"
#include "tavlocore/Internal/JsonNode.h"
#include "tavlocore/LocalisationKey.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace tavlo {

namespace {

// In euros, so a pack costs at most 10^7 cents, and `mostPacks` of them 10^12.
constexpr std::int32_t maximumPrice = 100'000;
// For each of a recipe's three times, so their sum is at most 300,000 and fits 32 bits.
constexpr std::int32_t maximumMinutes = 100'000;

// A type that needs only one field leaves the second place null, which readBlock skips.
struct BlockType {
    std::string_view name;
    /// The fields that it cannot do without.
    std::array<const char*, 2> required;
};

constexpr std::array<BlockType, 10> blockTypes{{
    {"title", {"text"}},
    {"small_title", {"text"}},
    {"text", {"text"}},
    {"small_text", {"text"}},
    {"picture", {"picture"}},
    {"small_picture", {"picture"}},
    {"video", {"video"}},
    {"image_and_text", {"text", "picture"}},
    {"image_with_text", {"text", "picture"}},
    {"text_and_image", {"text", "picture"}},
}};

/// From the number's decimal text, rounded half away from zero: 1.005 gives 101. A text of up to 15 digits, as any
/// price has, is the shortest one that reads back as its double, so that is the text that comes back.
Cents centsOf(double price) {
    std::array<char, 64> buffer{};
    const auto* end = std::to_chars(buffer.begin(), buffer.end(), price, std::chars_format::fixed).ptr;
    const std::string_view text(buffer.begin(), end);
    // A whole number has no point; its end stands in for one, and the digits past it count as 0.
    const auto point = std::min(text.find('.'), text.size());
    const auto digit = [&](std::size_t index) { return index < text.size() ? text[index] - '0' : 0; };
    Cents euros = 0;
    std::from_chars(text.data(), text.data() + point, euros);
    // The third decimal alone settles the rounding: 2.5 gives 200 + 50 + 0, and 1.0049 gives 100.
    return euros * 100 + digit(point + 1) * 10 + digit(point + 2) + (digit(point + 3) >= 5 ? 1 : 0);
}

Amount readAmount(const JsonNode& node, std::string_view text) {
    const auto amount = Amount::parse(text);
    // The line below relies on fail to throw, as there is no amount to return.
    if (!amount) node.fail(quote(text) + R"( is not an amount such as "400 g" or "6")");
    return *amount;
}

std::string_view checkId(const JsonNode& node) {
    // A slash is not allowed, so an id in the file cannot pass for one with a prefix such as
    // "diet/".
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    const auto id = node.text();
    if (id.empty() || id.find_first_not_of(allowed) != std::string::npos) node.fail(quote(id) + " is not an id");
    return id;
}

// The prefix lets kinds share a table: a diet and a piece of equipment may have the same id in the
// file, but two diets may not. The error names the id without the prefix, as it was written.
template <class Row>
Row& addRow(Table<Row>& table, const JsonNode& object, std::string_view prefix = {}) {
    const auto node = object["id"];
    const auto id = checkId(node);
    auto* row = table.add(std::string(prefix).append(id));
    if (!row) node.fail("repeated id " + quote(id));
    return *row;
}

/// Whether all rows are there, and each is there once: by pairs while they are few, sorted beyond.
template <class Row>
bool areDistinct(const std::vector<const Row*>& rows) {
    constexpr std::size_t fewRows = 16;
    if (std::ranges::find(rows, nullptr) != rows.end()) return false;
    if (rows.size() <= fewRows) {
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            if (std::find(row + 1, rows.end(), *row) != rows.end()) return false;
        }
        return true;
    }
    // A copy is sorted, by address, since the order of the rows themselves is that of the file and
    // has to stay.
    auto sorted = rows;
    std::ranges::sort(sorted);
    return std::ranges::adjacent_find(sorted) == sorted.end();
}

/// The rows that a list of ids refers to.
template <class Row>
std::vector<const Row*> readReferences(
    const JsonNode& list, const Table<Row>& table, const std::string& kind, std::string_view prefix = {}) {
    // One text serves for all lookups: the prefix stays and what follows it is overwritten, as
    // when "diet/vegan" becomes "diet/vegetarian".
    std::string id(prefix);
    const auto rowOf = [&](const JsonNode& node) {
        return table.find(id.replace(prefix.size(), std::string::npos, node.text()));
    };
    std::vector<const Row*> rows;
    try {
        list.forEach([&](const JsonNode& node) { rows.push_back(rowOf(node)); });
    } catch (const JsonError&) {
        // Named below, unless a fault comes before it.
        rows.push_back(nullptr);
    }
    if (areDistinct(rows)) return rows;
    // Once more, in order, to name the first id that is unknown or repeated.
    std::unordered_set<const Row*> seen;
    // Whatever made the first pass fail turns up again here and throws. Going in order matters: an
    // unknown id that stands before an element that is not a text is the one reported.
    list.forEach([&](const JsonNode& node) {
        const auto* row = rowOf(node);
        if (!row) node.fail("unknown " + kind + ' ' + quote(node.text()));
        if (!seen.insert(row).second) node.fail("repeated " + kind + ' ' + quote(node.text()));
    });
    return rows;
}

/// Where the recipe has a line of the ingredient: along its lines while they are few, which allocates nothing, and in
/// `index` beyond, which it then fills. The caller adds a new line to a filled index.
std::optional<std::size_t> placeOfLine(
    const Recipe& recipe, const Ingredient& ingredient, std::unordered_map<const Ingredient*, std::size_t>& index) {
    constexpr std::size_t fewLines = 32;
    const auto& lines = recipe.lines;
    if (lines.size() <= fewLines) {
        const auto found = std::ranges::find(lines, &ingredient, &Line::ingredient);
        return found == lines.end() ? std::nullopt : std::optional(std::size_t(found - lines.begin()));
    }
    // Happens once, at the first lookup with 33 lines, and takes in all of them. From then on the
    // index is right only if each new line is entered too.
    if (index.empty()) {
        for (std::size_t place = 0; place < lines.size(); ++place) index.emplace(lines[place].ingredient, place);
    }
    const auto found = index.find(&ingredient);
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

// Keeps references to the catalogue and to the location, so both have to outlive it. What runs on
// several threads is const and only looks things up in tables that are already complete.
class Reader {
public:
    Reader(Catalogue& catalogue, const platform::Url& location)
        : catalogue_(catalogue)
        , location_(location) {}

    /// Each kind after those that it refers to.
    void read(const JsonNode& root) {
        // A key outside the list is refused, so a misspelt one does not pass for a field left out.
        root.allowKeys({"store", "diets", "equipment", "ingredients", "sponsors", "recipes", "packages"});
        const auto store = root["store"];
        store.allowKeys({"name", "checkout"});
        catalogue_.storeName = store["name"].optionalText();
        catalogue_.checkout = checkout(store["checkout"]);
        const auto readTags = [&](const JsonNode& list, Tag::Kind kind, const std::string& kindName) {
            list.forEach([&](const auto& node) {
                node.allowKeys({"id", "name", "icon"});
                readTag(node, kind, kindName);
            });
        };
        readTags(root["diets"], Tag::Kind::diet, "diet");
        readTags(root["equipment"], Tag::Kind::equipment, "equipment");
        root["ingredients"].forEach([&](const auto& node) { readIngredient(node); });
        root["sponsors"].forEach([&](const auto& node) { readSponsor(node); });
        readInParallel(root["recipes"],
            {"id", "title", "picture", "guests", "difficulty", "preparation", "cooking", "resting", "diets",
                "equipment", "sponsors", "ingredients", "steps"},
            catalogue_.recipes, [this](const JsonNode& node, Recipe& recipe) { readRecipe(node, recipe); });
        // Packages look recipes up by id, which works only because the call before returns after
        // all recipes have been named.
        readInParallel(root["packages"], {"id", "title", "subtitle", "recipes"}, catalogue_.packages,
            [this](const JsonNode& node, Package& package) { readPackage(node, package); });
    }

private:
    std::optional<std::string> address(const JsonNode& node) const {
        const auto text = node.optionalText();
        if (!text) return std::nullopt;
        // An address may be relative to the catalogue's own location; what is kept is the resolved
        // one.
        const auto url = location_.resolve(*text);
        if (!url) node.fail(quote(*text) + " is not an address");
        return url->string();
    }

    /// Where the basket goes.
    std::optional<std::string> checkout(const JsonNode& node) const {
        const auto url = address(node);
        if (!url) return std::nullopt;
        // The check gets the address as written, as resolved, and the folder of the catalogue to
        // compare with.
        if (const auto problem = checkoutProblem(node.text(), *url, location_.resolve(".")->string()))
            node.fail(quote(node.text()) + ' ' + *problem);
        return url;
    }

    Tag& readTag(const JsonNode& node, Tag::Kind kind, const std::string& kindName) {
        // Diets, equipment and ingredients all end up in this one table, told apart by the kind in
        // front of the id.
        auto& tag = addRow(catalogue_.tags, node, kindName + '/');
        const auto name = std::string(node["name"].text());
        tag.kind = kind;
        tag.record = makeRef(TavlocoreTag{tag.id, TavlocoreTagAttributes{name, kindName, address(node["icon"])}});
        tag.searchText = platform::folded(name);
        return tag;
    }

    void readIngredient(const JsonNode& node) {
        node.allowKeys({"id", "name", "picture", "products", "atHome", "oftenAvoided"});
        auto& ingredient = addRow(catalogue_.ingredients, node);
        // The same node gives a second row, a tag under "ingredient/" and the same id. It never
        // has an icon, as the keys allowed above leave that out.
        auto& tag = readTag(node, Tag::Kind::ingredient, "ingredient");
        // Diets and equipment keep the default and are offered without a search; an ingredient is
        // only when it is marked.
        tag.isDefault = node["oftenAvoided"].flag();
        ingredient.tag = &tag;
        ingredient.name = node["name"].text();
        ingredient.picture = address(node["picture"]);
        ingredient.isAtHome = node["atHome"].flag();
        // Comes after the name and the picture, which readProduct takes from the ingredient. The
        // order of the list is kept, as the first product is the one proposed.
        node["products"].forEach(
            [&](const auto& each) { ingredient.products.push_back(&readProduct(each, ingredient)); });
    }

    const Product& readProduct(const JsonNode& node, const Ingredient& ingredient) {
        node.allowKeys({"id", "name", "pack", "price", "brand", "ean", "sponsored", "picture"});
        // The table is shared by all ingredients, so a product can belong to only one of them.
        auto& product = addRow(catalogue_.products, node);
        product.ingredient = &ingredient;
        product.pack = readAmount(node["pack"], node["pack"].text());
        product.price = centsOf(node["price"].number(0, maximumPrice));

        const auto pack = product.pack.inComparisonUnit();
        const bool isPieces = pack.unit->name.empty();
        // The unit follows both the volume and "price / ", so it cannot be a word that has a plural.
        const bool keepsUnit = !isPieces && (pack.unit->name == pack.unit->plural || pack.value == 1);
        // A pack at 2.50 that holds 0.5 of the comparison unit gives 5.00.
        product.pricePerUnit = euros(product.price) / pack.value;

        const auto picture = address(node["picture"]);
        const TavlocoreItemAttributes attributes{
            .name = std::string(node["name"].text()),
            .brand = node["brand"].optionalText(),
            .image = picture ? picture : ingredient.picture,
            .capacityVolume = decimalText(pack.value, 3),
            .capacityUnit =
                keepsUnit ? std::string(pack.unit->name) : TavlocoreLocalisationKey("item.piece").localised(),
            .unitPrice = euros(product.price),
            .ean = node["ean"].optionalText().value_or(""),
            .isSponsored = node["sponsored"].flag(),
        };
        // The plural needs a whole number, so 1.5 pieces count as 2.
        const auto pieces = TavlocoreLocalisationKey("item.pieces", static_cast<std::int32_t>(std::ceil(pack.value)));
        product.record =
            makeRef(TavlocoreItem{product.id, attributes, isPieces ? pieces.localised() : pack.readable()});
        // With the ingredient's name in it, a product is found by that too, even when its own name
        // leaves it out.
        product.searchText =
            platform::folded(attributes.name + ' ' + attributes.brand.value_or("") + ' ' + ingredient.name);
        return product;
    }

    void readSponsor(const JsonNode& node) {
        node.allowKeys({"id", "name", "logo", "blocks"});
        auto& sponsor = addRow(catalogue_.sponsors, node);
        const TavlocoreSponsorAttributes attributes{
            std::string(node["name"].text()), address(node["logo"]).value_or("")};
        sponsor.record = makeRef(TavlocoreSponsor{sponsor.id, attributes});
        // A block is added only after it has been read, so readBlock can take the number of blocks
        // so far as its position: the first gets 0.
        node["blocks"].forEach([&](const auto& each) { sponsor.blocks.push_back(readBlock(each, sponsor)); });
    }

    Ref<TavlocoreSponsorBlock> readBlock(const JsonNode& node, const Sponsor& sponsor) const {
        node.allowKeys({"type", "text", "picture", "video"});
        const auto typeName = std::string(node["type"].text());
        const auto* type = std::ranges::find(blockTypes, typeName, &BlockType::name);
        if (type == blockTypes.end()) node["type"].fail("unknown type " + quote(typeName));
        // Checked against the table for the type, so that a picture block without a picture is
        // refused here and not found out when it is shown.
        for (const char* field : type->required) {
            if (field && !node[field].optionalText()) node[field].fail("missing, expected a text");
        }
        const auto position = static_cast<std::int32_t>(sponsor.blocks.size());
        return makeRef(TavlocoreSponsorBlock{
            .id = sponsor.id + '/' + std::to_string(position),
            .attributes = {{node["text"].optionalText(), address(node["picture"]), address(node["video"]), position}},
            .relationships = {{{{makeRef(TavlocoreSponsorBlockType{typeName})}}}},
        });
    }

    /// On all cores, for rows that refer to nothing that comes after them. The rows are named on a thread of their
    /// own meanwhile, in turn, since a repeated id is found among those before. The fault reported is the first in the
    /// file's order, and of a row's faults the one that a reading in turn would meet first.
    template <class Row, class Read>
    void readInParallel(
        const JsonNode& list, std::initializer_list<std::string_view> keys, Table<Row>& table, const Read& read) {
        // `read` may fill in its row but must leave the id alone, which the naming thread reads at
        // the same time. Nor may it look up rows of this same table, whose names are still being
        // entered.
        const auto nodes = list.elements();
        // Each written by one thread at a time.
        std::vector<std::exception_ptr> keyFaults(nodes.size());
        std::vector<std::exception_ptr> nameFaults(nodes.size());
        std::vector<std::exception_ptr> readFaults(nodes.size());
        // A fault is stored and not thrown on, so that the other rows go on and the choice of
        // which to report does not depend on which thread was first.
        const auto catching = [](std::exception_ptr& fault, const auto& work) {
            try {
                work();
            } catch (...) {
                fault = std::current_exception();
            }
        };
        // A few hundred runs, which the cores share out however busy they are.
        const auto run = std::max<std::size_t>(1, nodes.size() / 256);
        auto* rows = table.addUnmade(nodes.size());
        inParallel(nodes.size(), run, [&](std::size_t index) {
            // The storage comes without objects in it, so each row is made here, before its keys
            // are checked; one with wrong keys exists too.
            auto& row = *std::construct_at(rows + index);
            catching(keyFaults[index], [&] {
                nodes[index].allowKeys(keys);
                row.id = checkId(nodes[index]["id"]);
            });
        });
        // Nothing after a row whose keys are wrong is read.
        const auto count = static_cast<std::size_t>(
            std::ranges::find_if(keyFaults, [](const auto& fault) { return bool(fault); }) - keyFaults.begin());
        // Stops at the first repeated id, since any later one would not be reported anyway. It
        // goes no further than `count`, as ids are certain to be set only up to there.
        const auto nameRows = [&] {
            for (std::size_t index = 0; index < count; ++index) {
                if (table.name(rows[index])) continue;
                catching(nameFaults[index], [&] { nodes[index]["id"].fail("repeated id " + quote(rows[index].id)); });
                return;
            }
        };
        // The thread joins when this is destroyed, so it cannot outlive the vectors and rows that
        // it uses, even if an exception leaves the function.
        std::optional<std::jthread> naming;
        try {
            naming.emplace(nameRows);
        } catch (const std::system_error&) {
            // Without a thread to spare the rows are named here, before they are read; the result
            // is the same.
            nameRows();
        }
        // What a recipe comes to, roughly, shared among the cores.
        constexpr std::size_t rowBytes = 1024;
        // For 1000 rows and 8 workers this is 128,000 bytes each.
        const auto share = count * rowBytes / workers();
        inParallel(
            count, run,
            [&](std::size_t index) { catching(readFaults[index], [&] { read(nodes[index], rows[index]); }); },
            [share] { growHeapAhead(share); });
        // Waits for the naming to end, as nameFaults may still be written until then.
        naming.reset();
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            // Within a row, wrong keys come before a repeated id, and that before what the reading
            // found. If row 2 has a bad amount and row 3 a repeated id, row 2 is reported.
            for (const auto* faults : {&keyFaults, &nameFaults, &readFaults}) {
                if ((*faults)[index]) std::rethrow_exception((*faults)[index]);
            }
        }
    }

    // Runs on several threads at once, each with a recipe of its own. The order of the fields
    // decides which fault of a recipe is reported.
    void readRecipe(const JsonNode& node, Recipe& recipe) const {
        recipe.title = node["title"].text();
        recipe.picture = address(node["picture"]).value_or("");
        recipe.preparationMinutes = node["preparation"].wholeNumber(0, maximumMinutes, 0);
        recipe.cookingMinutes = node["cooking"].wholeNumber(0, maximumMinutes, 0);
        recipe.restingMinutes = node["resting"].wholeNumber(0, maximumMinutes, 0);
        recipe.minutes = recipe.preparationMinutes + recipe.cookingMinutes + recipe.restingMinutes;
        recipe.diets = readReferences(node["diets"], catalogue_.tags, "diet", "diet/");
        recipe.sponsors = readReferences(node["sponsors"], catalogue_.sponsors, "sponsor");
        // Each vector and text at its size at once, as a hundred thousand recipes make many of them.
        const auto steps = node["steps"];
        std::size_t stepsSize = 0;
        // A first pass only adds up the sizes; the second then fills the text without moving it.
        steps.forEach([&](const JsonNode& step) { stepsSize += step.text().size(); });
        recipe.stepTexts.reserve(stepsSize);
        recipe.stepEnds.reserve(steps.count());
        steps.forEach([&](const JsonNode& step) {
            recipe.stepTexts += step.text();
            // Steps "Chop." and "Fry it." give the ends 5 and 12, so the second runs from 5 to 12.
            recipe.stepEnds.push_back(recipe.stepTexts.size());
        });
        // Has to be known before the lines are read, since readLine divides by it to count packs.
        // The lower limit of 1 keeps that from being a division by zero.
        recipe.guests = node["guests"].wholeNumber(1, mostGuests, 4);
        recipe.difficulty = node["difficulty"].wholeNumber(1, 3, 1);
        const auto ingredients = node["ingredients"];
        recipe.tags = readReferences(node["equipment"], catalogue_.tags, "equipment", "equipment/");
        // Room for the equipment already there, the diets and one tag for each ingredient, which
        // readLine adds.
        recipe.tags.reserve(recipe.tags.size() + recipe.diets.size() + ingredients.count());
        recipe.tags.insert(recipe.tags.end(), recipe.diets.begin(), recipe.diets.end());
        // Stays empty while the recipe has few lines; placeOfLine fills it when they become too
        // many to search one by one.
        std::unordered_map<const Ingredient*, std::size_t> lines;
        // Each line points back at its recipe, so the recipe has to stay at this address.
        recipe.lines.reserve(ingredients.count());
        ingredients.forEach([&](const auto& each) { readLine(each, recipe, lines); });
        // What growing left over, where an ingredient is listed twice.
        recipe.lines.shrink_to_fit();
        // From here on the lines stay where they are, which matters because the basket and
        // findLine refer to them by address.
        recipe.tags.shrink_to_fit();
        // The title, then the names of the ingredients, at its size at once.
        const auto title = platform::folded(recipe.title);
        std::size_t searchSize = title.size();
        // The 1 is for the space in front of each name.
        for (const auto& line : recipe.lines) searchSize += 1 + line.ingredient->tag->searchText.size();
        recipe.searchText.reserve(searchSize);
        recipe.searchText = title;
        // Marks where the title ends, so that a search can tell a match in the title from one in
        // the ingredients.
        recipe.titleSearchSize = title.size();
        for (const auto& line : recipe.lines) recipe.searchText.append(1, ' ').append(line.ingredient->tag->searchText);
        // Comes last, as it needs the guests and all lines. priceFor would not do here: for the
        // recipe's own guests it returns this very field, which is not set yet.
        recipe.price = recipe.priceOfLines(recipe.guests);
    }

    /// Adds a line to the recipe, or its amount to the line of the same ingredient.
    void readLine(
        const JsonNode& node, Recipe& recipe, std::unordered_map<const Ingredient*, std::size_t>& lines) const {
        const auto text = node.text();
        const auto space = text.rfind(' ');
        // The id is what follows the last space, so "400 g flour" splits into "400 g" and "flour",
        // while "salt" alone is an id without an amount.
        const auto id = space == std::string::npos ? text : text.substr(space + 1);
        const auto* ingredient = catalogue_.ingredients.find(id);
        if (!ingredient) node.fail("unknown ingredient " + quote(id));
        const bool isUnmeasured = space == std::string::npos;
        const auto amount = isUnmeasured ? Amount{1, findUnit("pinch")} : readAmount(node, text.substr(0, space));

        const auto place = placeOfLine(recipe, *ingredient, lines);
        const bool isNew = !place;
        auto& line =
            isNew ? recipe.lines.emplace_back(Line{&recipe, ingredient, amount, isUnmeasured}) : recipe.lines[*place];
        if (isNew) {
            // An empty index is left empty: placeOfLine is still searching the lines themselves,
            // and a single entry would keep it from filling the index with all of them.
            if (!lines.empty()) lines.emplace(ingredient, recipe.lines.size() - 1);
            recipe.tags.push_back(ingredient->tag);
        } else if (!isUnmeasured) {
            // A measured amount takes the place of a pinch, and otherwise adds to what is there:
            // "salt" and then "5 g salt" give 5 g. A repeat without an amount changes nothing. The
            // sum is empty when the two units do not go together.
            const auto sum = line.isUnmeasured ? amount : line.amount.plus(amount);
            if (!sum) {
                node.fail(quote(text.substr(0, space)) + " does not add to the " + quote(line.amount.readable())
                    + " of " + quote(id) + " listed before");
            }
            line.amount = *sum;
            // With an amount the line is no longer taken to be at home on that account, so it gets
            // a price.
            line.isUnmeasured = false;
        }
        // Runs after the amounts are added up, for every product and the most guests allowed. 400
        // g for 4 guests in packs of 500 g come to 200 packs for 1000. Line::priceFor can
        // therefore call wholePacks for any allowed number of guests without a check of its own.
        for (const auto* product : ingredient->products) {
            if (!isCountable(line.packsOf(*product, mostGuests))) {
                node.fail(quote(line.amount.readable()) + " would be more than " + std::to_string(mostPacks)
                    + " packs of " + quote(product->id) + " for " + std::to_string(mostGuests) + " guests");
            }
        }
    }

    // Runs on several threads like readRecipe, and keeps the recipes in the order of the file; an
    // unknown or repeated one is refused.
    void readPackage(const JsonNode& node, Package& package) const {
        package.title = node["title"].text();
        package.subtitle = node["subtitle"].optionalText();
        package.recipes = readReferences(node["recipes"], catalogue_.recipes, "recipe");
    }

    Catalogue& catalogue_;
    const platform::Url& location_;
};

} // namespace

std::unique_ptr<Catalogue> readCatalogue(
    std::string_view json, const platform::Url& location, std::unique_ptr<JsonDocument>& document) {
    // Handed to the caller before anything is read from it, so the caller holds the document even
    // when the reading throws.
    document = std::make_unique<JsonDocument>(json);
    auto catalogue = std::make_unique<Catalogue>();
    // If this throws, the half-filled catalogue is freed and the caller never sees it.
    Reader(*catalogue, location).read(JsonNode(*document));
    return catalogue;
}

} // namespace tavlo
