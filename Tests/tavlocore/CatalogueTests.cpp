/*
 * Loads catalogues written as JSON and compares the error, or what the view models then show, with
 * fixed values. Tests that load nothing first, such as the one on packs, read recipes like "soup"
 * that are in place before their bodies run. A load that succeeds changes what later fetches and
 * models already alive show, so the order of loading and reading matters within a test. A load
 * that fails answers with the file's name, the place in the file where there is one, and the
 * problem.
 */
#include "Tests/tavlocore/Shopper.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"
#include "tavlocore/ViewModels/SponsorDetailsViewModel.h"
#include "tavlocore/ViewModels/StoreLocatorButtonViewModel.h"

namespace tavlo {

namespace {

using namespace ::testing;
using CatalogueTest = CoreFixture;

// The view model ends with this call, so the returned reference is what the caller holds the
// recipe by. ARecordIsKeptOnlyWhileItIsHeld depends on that: a card that lived on could keep the
// recipe alive.
Ref<TavlocoreRecipe> fetch(const std::string& id) {
    TavlocoreRecipeViewModel card;
    card.setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{id});
    return card.currentState().recipe;
}

/// The recipe "a", for one guest, of one egg at `price`.
std::string oneEggAt(std::string_view price) {
    // The price goes in without quotes and digit for digit, so the loader sees the decimals the
    // test wrote, such as 1.005, and not a double printed back. One pack holds one egg and the
    // recipe needs one, so the recipe costs exactly one pack.
    const std::string product = R"({"id": "e", "name": "E", "pack": "1", "price": )" + std::string(price) + '}';
    auto json = R"({"ingredients": [{"id": "egg", "name": "eggs", "products": [)" + product + "]}],";
    json += R"("recipes": [{"id": "a", "title": "A", "guests": 1, "ingredients": ["1 egg"]}]})";
    return json;
}

TEST_F(CatalogueTest, ARecipeCarriesWhatItsPagesShow) {
    const auto soup = fetch("soup");
    EXPECT_THAT(soup->attributes->mediaUrl, AllOf(StartsWith("file://"), EndsWith("/Support/picture.svg")));
    EXPECT_EQ(soup->attributes->price, (TavlocoreRecipePricing{5, 1.25}));
    EXPECT_THAT(idsOf(soup->relationships->tags->data), ElementsAre("diet/vegetarian", "diet/vegan"));
    EXPECT_EQ(soup->relationships->ingredients->data[3]->attributes->quantity, "0.5");
    EXPECT_EQ(soup->sortedStep[1]->attributes->stepDescription, "Blend and season.");
    // No resting time is still written out as "0m", while whole hours drop their minutes, as the
    // "3h" below shows.
    EXPECT_EQ(soup->restingTimeIos, "0m");
    EXPECT_EQ(fetch("stew")->cookingTimeIos, "1h30m");
    EXPECT_EQ(fetch("brulee")->totalTime, "3h");

    // Asserted, not just expected, because the next lines take the first sponsor without looking
    // whether there is one.
    ASSERT_TRUE(soup->isSponsored);
    TavlocoreSponsorDetailsViewModel sponsor;
    sponsor.fetchSponsorBlockByIdsSponsor(soup->relationships->sponsors->data[0]);
    const auto block = successData(sponsor.currentState().sponsorBlocks)->at(1);
    EXPECT_EQ(block->relationships->sponsorBlockType->data->id, "text_and_image");
    // The block at index 1 has position 1, so positions count from 0.
    EXPECT_EQ(block->attributes->position, 1);
}

TEST_F(CatalogueTest, ARecordIsKeptOnlyWhileItIsHeld) {
    auto soup = fetch("soup");
    // Compares the references, not the contents: while one holder remains, a second fetch gives
    // the same object.
    EXPECT_EQ(fetch("soup"), soup);
    // Weak pointers watch the records without keeping them alive. A strong one here would make the
    // checks for expiry below fail.
    const std::weak_ptr<const TavlocoreIngredient> tomato = soup->relationships->ingredients->data[0];
    const std::weak_ptr<const TavlocoreRecipe> held = soup;
    soup.reset();
    EXPECT_TRUE(held.expired());
    EXPECT_TRUE(tomato.expired());
    // Letting go of a recipe doesn't remove it from the catalogue: fetching it again gives a full
    // record, with its ingredients.
    EXPECT_EQ(fetch("soup")->relationships->ingredients->data[0]->id, "soup/tomato");
}

TEST_F(CatalogueTest, PacksAreComparedByTheKiloOrThePiece) {
    // Returns a copy of the entry, because the Details it comes from is a temporary that is gone
    // when the lambda returns.
    const auto entry = [](const std::string& recipe) { return *Details(recipe).row(0).currentState().basketEntry; };
    const auto tomatoes = entry("soup");
    EXPECT_EQ(tomatoes.selectedItem->capacityCombined, "500 g");
    EXPECT_EQ(tomatoes.selectedItem->attributes->capacityUnit, "kg");
    // The price is by the kilo although the pack is labelled in grams: 4 a kilo is 2 for 500 g, or
    // 0.5 kg. Packs of pieces are compared by the piece, so 0.5 each is 3 for the six.
    EXPECT_EQ(tomatoes.pricePerUnitOfMeasurement, 4);
    EXPECT_EQ(entry("omelette").selectedItem->capacityCombined, "6 pieces");
    EXPECT_EQ(entry("omelette").pricePerUnitOfMeasurement, 0.5);
}

TEST_F(CatalogueTest, ABadFileIsRefusedWithItsPlaceAndTheSessionStays) {
    // Fills the basket before the refused loads, so that the last line of the test can show that
    // none of them emptied or changed it.
    addRecipe("soup");
    const std::string egg = R"("ingredients": [{"id": "egg", "name": "eggs"}])";
    // Puts one field into a recipe that is otherwise valid, beside a known ingredient "egg", so
    // the field is the one thing left to refuse.
    const auto recipeWith = [&](const std::string& field) {
        return '{' + egg + R"(, "recipes": [{"id": "a", "title": "A", )" + field + "}]}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"recipes\": [}", "parse error at line 2, column 13"},
        {"[1e999]", "number overflow"},
        {"[]", "top level: expected an object"},
        {R"({"recipes": {}})", "recipes: expected a list"},
        {R"({"recipes": [null]})", "recipes[0]: expected an object"},
        {R"({"recipes": [{"id": "a"}]})", "recipes[0].title: missing, expected a text"},
        {R"({"diets": [{"id": "a/\nb"}]})", R"(diets[0].id: "a/\nb" is not an id)"},
        {R"({"diets": [{"id": "a", "name": "A"}, {"id": "a"}]})", R"(diets[1].id: repeated id "a")"},
        {R"({"packages": [{"id": "p", "title": "P", "recipes": ["x"]}]})",
            R"(packages[0].recipes[0]: unknown recipe "x")"},
        {R"({"sponsors": [{"id": "s", "name": "S", "blocks": [{"type": "video"}]}]})",
            "sponsors[0].blocks[0].video: missing"},
        {R"({"ingredients": [{"id": "a", "name": "A", "products": [{"id": "b", "pack": "1", "price": -1}]}]})",
            "ingredients[0].products[0].price: expected a number from 0"},
        {recipeWith(R"("guests": 0)"), "recipes[0].guests: expected a number from 1"},
        {recipeWith(R"("guests": 1001)"), "recipes[0].guests: expected a number from 1 to 1000"},
        {recipeWith(R"("cooking": 1.5)"), "recipes[0].cooking: expected a whole number"},
        {recipeWith(R"("diets": ["egg"])"), R"(recipes[0].diets[0]: unknown diet "egg")"},
        {recipeWith(R"("ingredients": ["2 eg"])"), R"(recipes[0].ingredients[0]: unknown ingredient "eg")"},
        {recipeWith(R"("ingredients": ["2 cupz egg"])"), R"(recipes[0].ingredients[0]: "2 cupz" is not an amount)"},
        {recipeWith(R"("ingredients": ["nan egg"])"), R"(recipes[0].ingredients[0]: "nan" is not an amount)"},
        {recipeWith(R"("ingredients": ["2 egg", "1 slice egg"])"),
            R"(recipes[0].ingredients[1]: "1 slice" does not add to the "2" of "egg" listed before)"},
        {R"({"ingredients": [{"id": "saffron", "name": "saffron", "products": [{"id": "s", "name": "S", "pack": "0.1 g",
            "price": 4}]}], "recipes": [{"id": "a", "title": "A", "guests": 4, "ingredients": ["41 g saffron"]}]})",
            R"(recipes[0].ingredients[0]: "41 g" would be more than 100000 packs of "s" for 1000 guests)"},
        {R"({"recipe": []})", "top level: unknown key \"recipe\", did you mean `recipes`?"},
        {R"({"diets": [], "diets": []})", R"(top level: repeated key "diets")"},
        {R"({"recipes": [{"id": "a", "title": "A"}, {"id": "b", "steps": ["x", "y"], "steps": []}]})",
            R"(recipes[1]: repeated key "steps")"},
        {recipeWith(R"("ingrediens": [])"), "recipes[0]: unknown key \"ingrediens\", did you mean `ingredients`?"},
        {recipeWith(R"("prepartion": 5)"), "recipes[0]: unknown key \"prepartion\", did you mean `preparation`?"},
        {R"({"ingredients": [{"id": "a", "name": "A", "products": [{"id": "b", "name": "B", "pack": "1", "price": 1,
            "pictures": "b.png"}]}]})",
            "ingredients[0].products[0]: unknown key \"pictures\", did you mean `picture`?"},
        {R"({"store": {"colour": "red"}})", "store: unknown key \"colour\"\n"},
    };
    for (const auto& [json, message] : cases) {
        // Messages are compared by their beginning, so a case may leave out the end. The added
        // line break lets a case ask for the whole message: "colour" ends in one, which proves
        // that no similar key is suggested for it.
        EXPECT_THAT(loadCatalogueText(json, "shop.json").error + '\n', StartsWith("shop.json: " + message));
    }
    EXPECT_EQ(loadCatalogue("nowhere.json").error, "nowhere.json: cannot be read");
    // A folder is refused in the same words as a file that doesn't exist.
    EXPECT_EQ(loadCatalogue(".").error, ".: cannot be read");
    EXPECT_EQ(basketContents(), "vine:2 onions:1");
}

TEST_F(CatalogueTest, TheCheckoutIsOnTheWebOrInTheCataloguesFolder) {
    // The name given to the text places the catalogue in the folder "shop", and relative addresses
    // are judged against that folder.
    const auto checkout = [](const std::string& address) {
        return loadCatalogueText(R"({"store": {"checkout": )" + inQuotes(address) + "}}", "shop/catalogue.json").error;
    };
    // Escapes are resolved before the folder is checked: %2e is a dot, so
    // "pages/%2e%2e/%2E%2E/checkout.html" goes down one folder and up two, ending outside. The
    // folder itself, ".", is refused too, as it isn't a file inside.
    const std::pair<std::string, std::string> refused[] = {
        {"file:///etc/passwd", "is not an http or https address"},
        {"javascript:document.write(1)", "is not an http or https address"},
        {"ftp://shop.example/c", "is not an http or https address"},
        {"https:///c", "is not an http or https address"},
        {"//shop.example/c", "has no scheme: begin it with https:"},
        {"/etc/passwd", "is not a file inside the catalogue's folder"},
        {"../checkout.html", "is not a file inside the catalogue's folder"},
        {"pages/%2e%2e/%2E%2E/checkout.html", "is not a file inside the catalogue's folder"},
        {".", "is not a file inside the catalogue's folder"},
        {"check out.html", "is not an address"},
    };
    for (const auto& [address, problem] : refused) {
        EXPECT_EQ(checkout(address), "shop/catalogue.json: store.checkout: " + inQuotes(address) + ' ' + problem);
    }
    // The scheme may be in capitals, and a path may go up as long as it ends inside the folder:
    // "pages/../c.html" is "c.html".
    for (const auto* address : {"https://shop.example/c?s=3", "HTTP://shop.example", "c.html", "pages/../c.html"}) {
        EXPECT_EQ(checkout(address), "") << address;
    }
}

// Keys that begin with "x-" are let through at the top level and inside a recipe, where another
// unknown key would be refused.
TEST_F(CatalogueTest, TheHostsOwnKeysAreIgnored) {
    const auto* json = R"({"x-source": "import", "recipes": [{"id": "a", "title": "A", "x-rating": 4}]})";
    const auto loaded = loadCatalogueText(json);
    EXPECT_TRUE(loaded) << loaded.error;
}

TEST_F(CatalogueTest, APriceIsTakenInCentsFromItsDecimals) {
    // Halves round up, judged by the decimals as written. The double nearest to 1.005 lies a
    // little below it, so rounding the double would give 1.00 and not 1.01; 2.675 is alike. 0.125
    // is exact in binary and shows that a half doesn't go to the even cent, 0.12.
    const std::pair<const char*, double> cases[] = {{"1.005", 1.01}, {"0.285", 0.29}, {"1.115", 1.12}, {"0.125", 0.13},
        {"2.675", 2.68}, {"1.004999", 1}, {"3", 3}, {"99999.995", 100000}, {"0", 0}};
    for (const auto& [price, euros] : cases) {
        ASSERT_TRUE(loadCatalogueText(oneEggAt(price))) << price;
        EXPECT_EQ(fetch("a")->attributes->price->price, euros) << price;
    }
}

TEST_F(CatalogueTest, TheSampleCatalogueLoads) {
    EXPECT_EQ(loadCatalogue(TAVLO_TESTS_DIR "/../Example/Catalogue/catalogue.json").error, "");
}

TEST_F(CatalogueTest, LiveModelsMoveToANewCatalogue) {
    Details details("soup");
    details.tapFooter();
    // Keeps a row of the first catalogue past the next load, to use it when its recipe is gone.
    const auto oldRow = details.canBeAddedProduct.latest()->front();
    const TavlocoreStoreLocatorButtonViewModel store;
    EXPECT_EQ(store.state.latest()->posName, "Corner Shop");

    // An empty object is a valid catalogue, with no recipes and no store.
    ASSERT_TRUE(loadCatalogueText("{}"));
    // Changes made through the old row must not reach the new session: the basket total below
    // stays 0.
    setQuantity(*oldRow, 3);
    oldRow->ignoreBasketEntryInRecipe();
    EXPECT_TRUE(isEmpty(details.currentState().recipe));
    EXPECT_EQ(store.state.latest()->posName, std::nullopt);
    EXPECT_EQ(basketTotal(), 0);
}

TEST_F(CatalogueTest, TheDetailsPriceARecipeAgainInANewCatalogue) {
    ASSERT_TRUE(loadCatalogueText(oneEggAt("2")));
    Details details("a");
    details.footer().registerListeners();
    EXPECT_EQ(details.footer().priceOfRemainingProducts.latest(), 2);

    // The same recipe and an untouched basket, which may not keep the old price.
    ASSERT_TRUE(loadCatalogueText(oneEggAt("3")));
    // The same Details lives through both loads, and its footer is registered again before the
    // price is read, as after the first load.
    details.footer().registerListeners();
    EXPECT_EQ(details.footer().priceOfRemainingProducts.latest(), 3);
    EXPECT_EQ(fetch("a")->attributes->price->price, 3);
}

} // namespace

} // namespace tavlo
