/*
 * Checks the reading of catalogue text itself: JSON grammar, characters, numbers, depth, size, and
 * which of several faults is named. Each test builds its text in code, hands it to
 * loadCatalogueText, and compares the error or the recipe fetched afterwards. Much of the invalid
 * JSON sits under a key beginning with "x-", whose content the catalogue ignores, so a refusal
 * there comes from the reading of JSON and not from the rules for recipes. The tests on long input
 * repeat checks made on short input, since size must change neither the result nor the fault
 * reported.
 */
#include "Benchmarks/Support/GeneratedCatalogue.h"
#include "Tests/tavlocore/Shopper.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"

#include <regex>

namespace tavlo {

namespace {

using namespace ::testing;
using CatalogueTextTest = CoreFixture;

/// A catalogue whose one recipe has this title, written as JSON text, and these fields besides.
std::string recipeTitled(const std::string& title, const std::string& fields = {}) {
    // The title must bring its own quotes, and the fields must begin with a comma: "A" in quotes
    // and `, "guests": 6` give a recipe with both. This lets a test write a title with any escapes
    // it likes.
    return R"({"recipes": [{"id": "a", "title": )" + title + fields + "}]}";
}

// Takes the recipe without checking that there is one, so callers first assert that the load
// succeeded.
std::string titleOf(const std::string& recipeId) {
    TavlocoreRecipeViewModel card;
    card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{recipeId});
    return card.currentState().recipe->attributes->title;
}

/// What the details of a recipe show of it.
std::string contentOf(const std::string& recipeId) {
    TavlocoreRecipeViewModel card;
    card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{recipeId});
    const auto& recipe = card.currentState().recipe;
    // A missing recipe becomes a text too, so a comparison fails with a readable difference
    // instead of reading through a null reference.
    if (!recipe) return "none";
    auto content = recipe->attributes->title;
    // The order is title, ingredients, steps, each after a space: title "A" with the line "a/egg"
    // of quantity "1" and the step "Boil." gives "A a/egg 1 Boil.". A recipe that lost, gained or
    // moved a line or step therefore compares as different.
    for (const auto& line : recipe->relationships->ingredients->data) {
        content += ' ' + line->id + ' ' + line->attributes->quantity.value_or("");
    }
    for (const auto& step : recipe->sortedStep) content += ' ' + step->attributes->stepDescription.value_or("");
    return content;
}

/// With each `from` in the text made `to`.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on after each match in the source and never looks at what was put in, so
    // `to` may contain `from`: "aXbX" with X made YX becomes "aYXbYX". The large file test relies
    // on this when it lengthens titles. `from` must not be empty, because an empty match removes
    // nothing and the loop would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

// An escape for half of a surrogate pair is refused, whether alone or followed by something other
// than its second half. So are raw bytes that aren't well-formed UTF-8, such as overlong forms,
// encoded surrogates and sequences cut short. Repeated keys are looked for even under ignored
// keys, but within one object: "b" may occur in two neighbours of a list, while "c" twice in the
// second is reported at x-a[1].
TEST_F(CatalogueTextTest, TextIsNotJsonUnlessTheStandardSaysItIs) {
    // Each is refused as JSON, in the same words as a truncated or misspelt file.
    const std::pair<std::string, std::string> cases[] = {
        {"", "parse error"},
        {" \n\t", "parse error"},
        {R"({"recipes": [)", "parse error"},
        {R"({"store": {"name": "S"})", "parse error"},
        {R"({"store": {"name": "S)", "parse error"},
        {"\xEF\xBB{}", "parse error"},
        {"{} {}", "parse error"},
        {R"({"x-a": [1,]})", "parse error"},
        {R"({"x-a": 1,})", "parse error"},
        {R"({"x-a" 1})", "parse error"},
        {R"({x-a: 1})", "parse error"},
        {R"({"x-a": tru})", "parse error"},
        {R"({"x-a": True})", "parse error"},
        {R"({"x-a": nul})", "parse error"},
        {R"({"x-a": NaN})", "parse error"},
        {R"({"x-a": 'a'})", "parse error"},
        {R"({"x-a": 01})", "parse error"},
        {R"({"x-a": 1.})", "parse error"},
        {R"({"x-a": .5})", "parse error"},
        {R"({"x-a": +1})", "parse error"},
        {R"({"x-a": -})", "parse error"},
        {R"({"x-a": 1e})", "parse error"},
        {R"({"x-a": 1e+})", "parse error"},
        {R"({"x-a": -1e400})", "number overflow"},
        {R"({"x-a": "\q"})", "parse error"},
        {R"({"x-a": "\u12"})", "parse error"},
        {R"({"x-a": "\u12G4"})", "parse error"},
        {R"({"x-a": "\ud83c"})", "parse error"},
        {R"({"x-a": "\ud83c\u0041"})", "parse error"},
        {R"({"x-a": "\udf45"})", "parse error"},
        {"{\"x-a\": \"a\nb\"}", "parse error"},
        {std::string("{\"x-a\": \"a\0b\"}", 13), "parse error"},
        {"{\"x-a\": \"\xC0\xAF\"}", "parse error"},
        {"{\"x-a\": \"\xE0\x80\xAF\"}", "parse error"},
        {"{\"x-a\": \"\xED\xA0\x80\"}", "parse error"},
        {"{\"x-a\": \"\xF4\x90\x80\x80\"}", "parse error"},
        {"{\"x-a\": \"\xE2\x82\"}", "parse error"},
        {"{\"x-a\": \"\x80\"}", "parse error"},
        {R"({"x-a": {"b": 1, "b": 2}})", R"(x-a: repeated key "b")"},
        {R"({"x-a": [{"b": 1}, {"c": 1, "b": 2, "c": 3}]})", R"(x-a[1]: repeated key "c")"},
        // A syntax error anywhere is reported before a repeated key.
        {R"({"diets": [], "diets": [], "x-a": [})", "parse error"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT(loadCatalogueText(json, "shop.json").error, StartsWith("shop.json: " + message)) << json;
    }

    // Left open after its last comma, so that each check below adds the final key and closes both
    // objects.
    std::string manyKeys = R"({"x-a": {)";
    for (int key = 0; key < 40; ++key) manyKeys += "\"k" + std::to_string(key) + "\": 1, ";
    EXPECT_EQ(
        loadCatalogueText(manyKeys + R"("k17": 2}})", "shop.json").error, R"(shop.json: x-a: repeated key "k17")");
    // With k40 the object has 41 different keys and loads, so the refusal above is due to the
    // repeated k17 and not to the number of keys.
    EXPECT_EQ(loadCatalogueText(manyKeys + R"("k40": 2}})", "shop.json").error, "");
}

TEST_F(CatalogueTextTest, EscapesAndCharactersComeOutAsWritten) {
    // The left side is JSON, where raw strings leave the escapes to the loader; the right side
    // holds the characters themselves. Two escapes can make one character: d83c and df45 give
    // 10000 + 3c * 400 + 345 = 1f345, all in hexadecimal. The text with a zero character needs its
    // length of 3 spelt out, or the C++ string would end after "a".
    const std::pair<std::string, std::string> titles[] = {
        {R"("plain")", "plain"},
        {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
        {R"("caf\u00e9 \u00E9")", "caf\u00e9 \u00e9"},
        {R"("\u20ac \ud83c\udf45 \uD83C\uDF45")", "\u20ac \U0001F345 \U0001F345"},
        {R"("a\u0000b")", std::string("a\0b", 3)},
        {"\"cr\xC3\xA8me \xF0\x9F\x8D\x85\"", "cr\u00e8me \U0001F345"},
        {R"("before \n after")", "before \n after"},
    };
    for (const auto& [json, title] : titles) {
        ASSERT_EQ(loadCatalogueText(recipeTitled(json)).error, "") << json;
        EXPECT_EQ(titleOf("a"), title) << json;
    }
    // A complete byte order mark before the text is skipped, while the mark cut to two bytes in
    // the test above is a parse error.
    ASSERT_EQ(loadCatalogueText("\xEF\xBB\xBF" + recipeTitled(R"("after a byte order mark")")).error, "");
    EXPECT_EQ(titleOf("a"), "after a byte order mark");
}

TEST_F(CatalogueTextTest, NumbersAreReadFromTheirWholeText) {
    // Gives either the error or the number of guests as text, so one table can hold accepted and
    // refused numbers.
    const auto guests = [](const std::string& number) {
        const auto loaded = loadCatalogueText(recipeTitled(R"("A")", R"(, "guests": )" + number), "shop.json");
        if (!loaded) return loaded.error;
        TavlocoreRecipeViewModel card;
        card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{"a"});
        return std::to_string(card.currentState().recipe->attributes->numberOfGuests);
    };
    // What counts is the value, not the spelling: 600e-2 is the whole number 6.
    // 1000.00000000000001 is nearer to 1000 than to the next double, so it passes the upper limit.
    // 1e-400 is too small for a double and becomes 0, which is out of range but no overflow. The
    // 30-digit number still fits a double, so it too gets the message on the range. 6.5 lies
    // within the range and is refused for its fraction.
    const std::pair<std::string, std::string> cases[] = {
        {"6", "6"},
        {"6.0", "6"},
        {"6e0", "6"},
        {"0.6E1", "6"},
        {"600e-2", "6"},
        {"1000", "1000"},
        {"1000.00000000000001", "1000"},
        {"1e-400", "shop.json: recipes[0].guests: expected a number from 1 to 1000"},
        {"-0", "shop.json: recipes[0].guests: expected a number from 1 to 1000"},
        {"123456789012345678901234567890", "shop.json: recipes[0].guests: expected a number from 1 to 1000"},
        {"6.5", "shop.json: recipes[0].guests: expected a whole number"},
        {R"("6")", "shop.json: recipes[0].guests: expected a number from 1 to 1000"},
    };
    for (const auto& [number, read] : cases) EXPECT_EQ(guests(number), read) << number;
}

TEST_F(CatalogueTextTest, DepthAndSizeAreNoLimit) {
    // Deep enough that a reader calling itself once for each level could run out of stack.
    constexpr int depth = 100'000;
    const auto nested = std::string(depth, '[') + std::string(depth, ']');
    EXPECT_EQ(loadCatalogueText(R"({"x-deep": )" + nested + "}").error, "");
    std::string objects;
    // Every level is an object of its own, so the key "a" comes 100000 times without being a
    // repeated key.
    for (int level = 0; level < depth; ++level) objects += R"({"a": )";
    objects += "null" + std::string(depth, '}');
    EXPECT_EQ(loadCatalogueText(R"({"x-deep": )" + objects + "}").error, "");
    // One closing bracket is dropped, so the brace arrives while the outermost list is still open.
    EXPECT_THAT(loadCatalogueText(R"({"x-deep": )" + nested.substr(0, nested.size() - 1) + "}", "shop.json").error,
        StartsWith("shop.json: parse error"));

    const auto longText = std::string(1'000'000, 'x');
    // The escape stands behind a million plain characters, so the long run before it must be kept
    // when the escape is decoded.
    ASSERT_EQ(loadCatalogueText(recipeTitled('"' + longText + "\\u00e9\"")).error, "");
    EXPECT_EQ(titleOf("a"), longText + "\u00e9");
}

TEST_F(CatalogueTextTest, OfSeveralUnknownKeysTheFirstInAlphabeticalOrderIsNamed) {
    // "zest" stands first in the text, yet "recipe" is named, so the order in the file doesn't
    // decide between unknown keys.
    EXPECT_EQ(loadCatalogueText(R"({"zest": 1, "recipe": []})", "shop.json").error,
        "shop.json: top level: unknown key \"recipe\", did you mean `recipes`?");
    EXPECT_EQ(
        loadCatalogueText(R"({"": 1})", "shop.json").error, "shop.json: top level: unknown key \"\"");
}

TEST_F(CatalogueTextTest, TheFirstFaultInTheFileIsReportedAmongManyRecipes) {
    std::string recipes;
    // Plants three faults of different kinds, at 2100, 2500 and 2900. The one named must be the
    // first in the file, whichever kind of check finds it.
    for (int recipe = 0; recipe < 3000; ++recipe) {
        if (recipe > 0) recipes += ',';
        recipes += R"({"id": "r)" + std::to_string(recipe) + R"(", "title": "R")";
        if (recipe == 2100) recipes += R"(, "guests": 0)";
        if (recipe == 2500) recipes += R"(, "titel": "R")";
        // Cuts off the object just begun and writes it anew with the id of recipe 7. This has to
        // happen before the closing brace is added, while the last opening brace is still that of
        // this recipe.
        if (recipe == 2900) recipes = recipes.substr(0, recipes.rfind('{')) + R"({"id": "r7", "title": "R")";
        recipes += '}';
    }
    const auto catalogue = [&](const std::string& list) { return R"({"recipes": [)" + list + "]}"; };
    EXPECT_EQ(loadCatalogueText(catalogue(recipes), "shop.json").error,
        "shop.json: recipes[2100].guests: expected a number from 1 to 1000");
    // Takes out the fault already reported, so that the next one in the file becomes the first.
    const auto withoutGuests = std::regex_replace(recipes, std::regex(R"(, "guests": 0)"), "");
    EXPECT_EQ(loadCatalogueText(catalogue(withoutGuests), "shop.json").error,
        "shop.json: recipes[2500]: unknown key \"titel\", did you mean `title`?");
    const auto withoutTypo = std::regex_replace(withoutGuests, std::regex(R"(, "titel": "R")"), "");
    EXPECT_EQ(loadCatalogueText(catalogue(withoutTypo), "shop.json").error,
        "shop.json: recipes[2900].id: repeated id \"r7\"");
}

TEST_F(CatalogueTextTest, LongListsAreCheckedAsShortOnes) {
    std::string ingredients;
    std::string lines;
    for (int index = 0; index < 40; ++index) {
        const auto id = "i" + std::to_string(index);
        if (index > 0) ingredients += ',';
        ingredients += R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "products": [{"id": "p)" + id
            + R"(", "name": "P", "pack": "100 g", "price": 1}]})";
        // Each line starts with a comma and a space. The recipe drops the first two characters of
        // the whole, and what is added at the end needs its own comma in front.
        lines += R"(, "10 g )" + id + '"';
    }
    // Beyond a few lines, an ingredient listed again still takes both amounts.
    const auto recipe = [&](const std::string& more) {
        return R"({"ingredients": [)" + ingredients + R"(], "recipes": [{"id": "a", "title": "A", "guests": 1,
            "ingredients": [)"
            + lines.substr(2) + more + "]}]}";
    };
    ASSERT_EQ(loadCatalogueText(recipe(R"(, "95 g i3", "100 g i39")")).error, "");
    TavlocoreRecipeViewModel card;
    card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{"a"});
    const auto& read = card.currentState().recipe->relationships->ingredients->data;
    // 42 lines were written, but i3 and i39 came twice and were merged: 10 + 95 = 105 g and 10 +
    // 100 = 110 g, each at its first place. i38, listed once, keeps its 10.
    ASSERT_EQ(read.size(), 40U);
    EXPECT_EQ(read[3]->attributes->quantity, "105");
    EXPECT_EQ(read[38]->attributes->quantity, "10");
    EXPECT_EQ(read[39]->attributes->quantity, "110");

    // A package lists many recipes: the first fault in its order is the one named.
    std::string recipes;
    for (int index = 0; index < 40; ++index) recipes += R"({"id": "r)" + std::to_string(index) + R"(", "title": "R"},)";
    const auto package = [&](const std::string& ids) {
        return R"({"recipes": [)" + recipes.substr(0, recipes.size() - 1) + R"(], "packages": [{"id": "p",
            "title": "P", "recipes": [)"
            + ids + "]}]}";
    };
    std::string ids;
    // Thirty different ids take the places 0 to 29, so whatever a check adds begins at place 30.
    for (int index = 0; index < 30; ++index) ids += R"("r)" + std::to_string(index) + R"(", )";
    EXPECT_EQ(loadCatalogueText(package(ids + R"("r31")")).error, "");
    // Two faults stand side by side, here and in the checks below, and swapping them changes the
    // answer: a repeated id, an unknown id or a number is reported when it comes first.
    EXPECT_EQ(loadCatalogueText(package(ids + R"("r2", "nothing")"), "shop.json").error,
        R"(shop.json: packages[0].recipes[30]: repeated recipe "r2")");
    EXPECT_EQ(loadCatalogueText(package(ids + R"("nothing", "r2")"), "shop.json").error,
        R"(shop.json: packages[0].recipes[30]: unknown recipe "nothing")");
    EXPECT_EQ(loadCatalogueText(package(ids + R"("nothing", 2)"), "shop.json").error,
        R"(shop.json: packages[0].recipes[30]: unknown recipe "nothing")");
    EXPECT_EQ(loadCatalogueText(package(ids + R"(2, "nothing")"), "shop.json").error,
        R"(shop.json: packages[0].recipes[30]: expected a text)");
}

TEST_F(CatalogueTextTest, ALargeFileIsReadAsInOnePiece) {
    // Megabytes of recipes, which are read in parts on several cores unless the elements of their list are spaced.
    constexpr int count = 10'000;
    const auto compact = generatedCatalogue(count);
    // The spaced text is loaded first, and what its recipes show becomes the standard for the
    // compact one.
    ASSERT_EQ(loadCatalogueText(replaced(compact, "},{", "}, {")).error, "");
    std::vector<std::pair<std::string, std::string>> whole;
    // 10000 / 97 is 103 in whole numbers, so the sample takes r0, r103 and so on up to r9991. The
    // last recipe, r9999, is added by hand because the steps miss it.
    for (int recipe = 0; recipe < count; recipe += count / 97) {
        const auto id = 'r' + std::to_string(recipe);
        whole.emplace_back(id, contentOf(id));
    }
    whole.emplace_back("r9999", contentOf("r9999"));
    ASSERT_EQ(loadCatalogueText(compact).error, "");
    for (const auto& [id, content] : whole) EXPECT_EQ(contentOf(id), content) << id;
    // Where a part would begin inside a text, the reading finds out.
    ASSERT_EQ(loadCatalogueText(replaced(compact, R"("title":")", R"("title":"},{)")).error, "");
    for (const auto& [id, content] : whole) EXPECT_EQ(contentOf(id), "},{" + content) << id;

    // Slips fields in right after the id of one recipe. The closing quote and comma belong to the
    // searched text, so recipe 950 isn't mistaken for 9500.
    const auto atRecipe = [&](int recipe, std::string_view fields) {
        const auto start = R"({"id":"r)" + std::to_string(recipe) + R"(",)";
        return replaced(compact, start, start + std::string(fields));
    };
    // Faults lie far into the list, and their places must count from the start of the whole list,
    // not of a part. The repeated id pairs r9000 with r5, thousands of recipes earlier, so ids
    // have to be compared across parts as well. The last two cases double the comma after an id.
    const std::pair<std::string, std::string> faults[] = {
        {atRecipe(9'500, R"("guests":0,)"), "shop.json: recipes[9500].guests: expected a number from 1 to 1000"},
        {atRecipe(8'000, R"("title":"X",)"), "shop.json: recipes[8000]: repeated key \"title\""},
        {replaced(compact, R"("id":"r9000")", R"("id":"r5")"), "shop.json: recipes[9000].id: repeated id \"r5\""},
        {replaced(compact, R"("r5000")", R"("r5000",)"), "shop.json: parse error"},
        {replaced(compact, R"("r9900")", R"("r9900",)"), "shop.json: parse error"},
    };
    for (const auto& [text, error] : faults) EXPECT_THAT(loadCatalogueText(text, "shop.json").error, StartsWith(error));
}

} // namespace

} // namespace tavlo
