#include "tavlocore/Internal/CatalogueReader.h"

#include "Platform/Foundation/Unicode.h"
#include "tavlocore/Internal/JsonNode.h"
#include "tavlocore/LocalisationKey.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace tavlo {

namespace {

constexpr std::int32_t maximumPrice = 100'000;
constexpr std::int32_t maximumGuests = 1000;
constexpr std::int32_t maximumMinutes = 100'000;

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

/// On one line, whatever it holds.
std::string quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string durationText(std::int32_t minutes) {
    const auto hours = minutes >= 60 ? std::to_string(minutes / 60) + 'h' : "";
    return minutes % 60 == 0 && !hours.empty() ? hours : hours + std::to_string(minutes % 60) + 'm';
}

Amount readAmount(const JsonNode& node, const std::string& text) {
    const auto amount = Amount::parse(text);
    if (!amount) node.fail(quote(text) + R"( is not an amount such as "400 g" or "6")");
    return *amount;
}

template <class Row>
Row& addRow(Table<Row>& table, const JsonNode& object, const std::string& prefix = {}) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    const auto node = object["id"];
    const auto& id = node.text();
    if (id.empty() || id.find_first_not_of(allowed) != std::string::npos) node.fail(quote(id) + " is not an id");
    auto* row = table.add(prefix + id);
    if (!row) node.fail("repeated id " + quote(id));
    return *row;
}

/// The rows that a list of ids refers to.
template <class Row>
std::vector<const Row*> readReferences(
    const JsonNode& list, const Table<Row>& table, const std::string& kind, const std::string& prefix = {}) {
    std::vector<const Row*> rows;
    list.forEach([&](const JsonNode& node) {
        const auto* row = table.find(prefix + node.text());
        if (!row) node.fail("unknown " + kind + ' ' + quote(node.text()));
        if (std::ranges::find(rows, row) != rows.end()) node.fail("repeated " + kind + ' ' + quote(node.text()));
        rows.push_back(row);
    });
    return rows;
}

class Reader {
public:
    Reader(Catalogue& catalogue, const platform::Url& location)
        : catalogue_(catalogue)
        , location_(location) {}

    /// Each kind after those that it refers to.
    void read(const JsonNode& root) {
        const auto store = root["store"];
        catalogue_.storeName = store["name"].optionalText();
        catalogue_.checkout = address(store["checkout"]);
        root["diets"].forEach([&](const auto& node) { readTag(node, Tag::Kind::diet, "diet"); });
        root["equipment"].forEach([&](const auto& node) { readTag(node, Tag::Kind::equipment, "equipment"); });
        root["ingredients"].forEach([&](const auto& node) { readIngredient(node); });
        root["sponsors"].forEach([&](const auto& node) { readSponsor(node); });
        root["recipes"].forEach([&](const auto& node) { readRecipe(node); });
        root["packages"].forEach([&](const auto& node) { readPackage(node); });
    }

private:
    std::optional<std::string> address(const JsonNode& node) const {
        const auto text = node.optionalText();
        if (!text) return std::nullopt;
        const auto url = location_.resolve(*text);
        if (!url) node.fail(quote(*text) + " is not an address");
        return url->string();
    }

    Tag& readTag(const JsonNode& node, Tag::Kind kind, const std::string& kindName) {
        auto& tag = addRow(catalogue_.tags, node, kindName + '/');
        const auto name = node["name"].text();
        tag.kind = kind;
        tag.record = makeRef(TavlocoreTag{tag.id, TavlocoreTagAttributes{name, kindName, address(node["icon"])}});
        tag.searchText = platform::folded(name);
        return tag;
    }

    void readIngredient(const JsonNode& node) {
        auto& ingredient = addRow(catalogue_.ingredients, node);
        auto& tag = readTag(node, Tag::Kind::ingredient, "ingredient");
        tag.isDefault = node["oftenAvoided"].flag();
        ingredient.tag = &tag;
        ingredient.name = node["name"].text();
        ingredient.picture = address(node["picture"]);
        ingredient.isAtHome = node["atHome"].flag();
        node["products"].forEach(
            [&](const auto& each) { ingredient.products.push_back(&readProduct(each, ingredient)); });
    }

    const Product& readProduct(const JsonNode& node, const Ingredient& ingredient) {
        auto& product = addRow(catalogue_.products, node);
        product.ingredient = &ingredient;
        product.pack = readAmount(node["pack"], node["pack"].text());
        product.price = std::llround(node["price"].number(0, maximumPrice) * 100);

        const auto pack = product.pack.inComparisonUnit();
        const bool isPieces = pack.unit->name.empty();
        // The unit follows both the volume and "price / ", so it cannot be a word that has a plural.
        const bool keepsUnit = !isPieces && (pack.unit->name == pack.unit->plural || pack.value == 1);
        product.pricePerUnit = euros(product.price) / pack.value;

        const auto picture = address(node["picture"]);
        const TavlocoreItemAttributes attributes{
            .name = node["name"].text(),
            .brand = node["brand"].optionalText(),
            .image = picture ? picture : ingredient.picture,
            .capacityVolume = decimalText(pack.value, 3),
            .capacityUnit =
                keepsUnit ? std::string(pack.unit->name) : TavlocoreLocalisationKey("item.piece").localised(),
            .unitPrice = euros(product.price),
            .ean = node["ean"].optionalText().value_or(""),
            .isSponsored = node["sponsored"].flag(),
        };
        const auto pieces = TavlocoreLocalisationKey("item.pieces", static_cast<std::int32_t>(std::ceil(pack.value)));
        product.record =
            makeRef(TavlocoreItem{product.id, attributes, isPieces ? pieces.localised() : pack.readable()});
        product.searchText =
            platform::folded(attributes.name + ' ' + attributes.brand.value_or("") + ' ' + ingredient.name);
        return product;
    }

    void readSponsor(const JsonNode& node) {
        auto& sponsor = addRow(catalogue_.sponsors, node);
        const TavlocoreSponsorAttributes attributes{node["name"].text(), address(node["logo"]).value_or("")};
        sponsor.record = makeRef(TavlocoreSponsor{sponsor.id, attributes});
        node["blocks"].forEach([&](const auto& each) { sponsor.blocks.push_back(readBlock(each, sponsor)); });
    }

    Ref<TavlocoreSponsorBlock> readBlock(const JsonNode& node, const Sponsor& sponsor) const {
        const auto typeName = node["type"].text();
        const auto* type = std::ranges::find(blockTypes, typeName, &BlockType::name);
        if (type == blockTypes.end()) node["type"].fail("unknown type " + quote(typeName));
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

    void readRecipe(const JsonNode& node) {
        auto& recipe = addRow(catalogue_.recipes, node);
        const auto title = node["title"].text();
        const auto preparation = node["preparation"].wholeNumber(0, maximumMinutes, 0);
        const auto cooking = node["cooking"].wholeNumber(0, maximumMinutes, 0);
        const auto resting = node["resting"].wholeNumber(0, maximumMinutes, 0);
        const auto diets = readReferences(node["diets"], catalogue_.tags, "diet", "diet/");
        const auto sponsors = readReferences(node["sponsors"], catalogue_.sponsors, "sponsor");
        recipe.guests = node["guests"].wholeNumber(1, maximumGuests, 4);
        recipe.difficulty = node["difficulty"].wholeNumber(1, 3, 1);
        recipe.minutes = preparation + cooking + resting;
        recipe.tags = readReferences(node["equipment"], catalogue_.tags, "equipment", "equipment/");
        recipe.tags.insert(recipe.tags.end(), diets.begin(), diets.end());
        recipe.searchText = recipe.titleSearchText = platform::folded(title);

        List<TavlocoreIngredient> ingredients;
        node["ingredients"].forEach([&](const auto& each) { ingredients.push_back(readLine(each, recipe).record); });
        recipe.pricePerServe = (recipe.priceFor(recipe.guests) + recipe.guests / 2) / recipe.guests;

        recipe.record = makeRef(TavlocoreRecipe{
            .id = recipe.id,
            .attributes =
                TavlocoreRecipeAttributes{
                    .title = title,
                    .mediaUrl = address(node["picture"]).value_or(""),
                    .difficulty = recipe.difficulty,
                    .numberOfGuests = recipe.guests,
                    .price = recipe.pricingFor(recipe.guests),
                },
            .relationships =
                TavlocoreRecipeRelationships{
                    .ingredients = {{std::move(ingredients)}},
                    .sponsors = {{recordsOf(sponsors)}},
                    .tags = {{recordsOf(diets)}},
                },
            .sortedStep = readSteps(node["steps"], recipe),
            .totalTime = durationText(recipe.minutes),
            .preparationTimeIos = durationText(preparation),
            .cookingTimeIos = durationText(cooking),
            .restingTimeIos = durationText(resting),
            .isSponsored = !sponsors.empty(),
        });
    }

    const Line& readLine(const JsonNode& node, Recipe& recipe) const {
        const auto& text = node.text();
        const auto space = text.rfind(' ');
        if (space == std::string::npos) node.fail(R"(expected an amount and an id, such as "400 g tomato")");
        const auto id = text.substr(space + 1);
        const auto* ingredient = catalogue_.ingredients.find(id);
        if (!ingredient) node.fail("unknown ingredient " + quote(id));
        if (std::ranges::find(recipe.tags, ingredient->tag) != recipe.tags.end())
            node.fail("repeated ingredient " + quote(id));

        const auto amount = readAmount(node, text.substr(0, space));
        const TavlocoreIngredientAttributes attributes{
            .name = ingredient->name,
            .quantity = decimalText(amount.value, 3),
            .unit = std::string(amount.unit->name),
            .pictureUrl = ingredient->picture,
        };
        recipe.tags.push_back(ingredient->tag);
        recipe.searchText += ' ' + ingredient->tag->searchText;
        const auto record = makeRef(TavlocoreIngredient{recipe.id + '/' + id, ingredient->name, attributes});
        return recipe.lines.emplace_back(Line{&recipe, ingredient, amount, record});
    }

    static List<TavlocoreRecipeStep> readSteps(const JsonNode& list, const Recipe& recipe) {
        List<TavlocoreRecipeStep> steps;
        list.forEach([&](const JsonNode& node) {
            const auto id = recipe.id + '#' + std::to_string(steps.size() + 1);
            steps.push_back(makeRef(TavlocoreRecipeStep{id, TavlocoreRecipeStepAttributes{node.text()}}));
        });
        return steps;
    }

    void readPackage(const JsonNode& node) {
        auto& package = addRow(catalogue_.packages, node);
        package.title = node["title"].text();
        package.subtitle = node["subtitle"].optionalText();
        package.recipes = readReferences(node["recipes"], catalogue_.recipes, "recipe");
    }

    Catalogue& catalogue_;
    const platform::Url& location_;
};

nlohmann::json parse(std::string_view json) {
    try {
        return nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        // Without the parser's own code in brackets.
        const std::string message = error.what();
        throw JsonError(message.substr(message.find("] ") + 2));
    }
}

} // namespace

std::unique_ptr<Catalogue> readCatalogue(std::string_view json, const platform::Url& location) {
    const auto document = parse(json);
    auto catalogue = std::make_unique<Catalogue>();
    Reader(*catalogue, location).read(JsonNode(document));
    return catalogue;
}

} // namespace tavlo
