/*
 * Checks the core's texts, its formatting of quantities, the narrowing of large numbers and the
 * pictures. The cases are mostly edges: zero, plurals, rounding, overflow, input that isn't a
 * number and names that don't exist.
 */
#include "Tests/Support/CoreFixture.h"
#include "tavlocore/Localisation.h"
#include "tavlocore/QuantityFormatter.h"
#include "tavlocore/Saturated.h"
#include "tavlocore/TavloImages.h"

#include <fstream>
#include <regex>

namespace tavlo {

namespace {

TEST(LocalisationTest, EveryKeyOfTheHeaderHasAText) {
    std::ifstream header(TAVLO_TESTS_DIR "/../tavlocore/Localisation.h");
    // The delimiter `re` is needed because the pattern itself contains `)"`, which would end a
    // plain raw string. Only a quoted pair of words with a dot between counts, such as
    // "price.currency".
    const std::regex key(R"re("(\w+\.\w+)")re");
    int keys = 0;
    for (std::string line; std::getline(header, line);) {
        if (std::smatch match; std::regex_search(line, match, key)) {
            EXPECT_NE(TavlocoreLocalisationKey(match.str(1)).localised(), "") << match[1];
            ++keys;
        }
    }
    // Fails if the header couldn't be opened or no key matched; the loop alone would then pass
    // without checking anything.
    EXPECT_GT(keys, 0);
}

TEST(LocalisationTest, CountsAndNamesAreAlreadyInTheText) {
    const auto& texts = TavlocoreLocalisation::shared();
    EXPECT_EQ(texts.myMeals.mealsAddedNumberOfMeals(0).localised(), "0 meals added");
    EXPECT_EQ(texts.myMeals.mealsAddedNumberOfMeals(1).localised(), "1 meal added");
    // A name that looks like a placeholder has to come out as it went in.
    EXPECT_EQ(texts.basket.basketTranserToRetailerName("{} %n").localised(), "Finish your order at {} %n.");

    CoreScript script;
    // A key without a text gives an empty string.
    script.setText("price.currency", std::nullopt);
    EXPECT_EQ(texts.price.currency().localised(), "");
}

TEST(QuantityFormatterTest, ScalesAndWordsAsACookWould) {
    // Amounts are for four and scale by guests / 4: 750 g for eight is 1500 g, shown as 1.5 kg,
    // and 333.3 ml for twelve is 999.9 ml, shown as 1 l. Zero guests leave the amount as it is.
    // Cups turn into fractions and follow the number, while handfuls keep their word and decimals.
    // The long results are the nearest floats to 1e15 and 1e16. Text and negative amounts give
    // nothing.
    const struct {
        const char* quantity;
        const char* unit;
        std::int32_t guests;
        const char* text;
    } cases[] = {
        {"750", "g", 4, "750 g"},
        {"750", "g", 8, "1.5 kg"},
        {"100", "g", 0, "100 g"},
        {"0.5", "l", 2, "250 ml"},
        {"333.3", "ml", 12, "1 l"},
        {"5", "g", 1, "1.25 g"},
        {"3", "", 2, "1½"},
        {"1", "clove", 4, "1 clove"},
        {"1", "leaf", 12, "3 leaves"},
        {"0.25", "bunch", 1, "¼ bunch"},
        {"2", "cups", 1, "½ cup"},
        {"0.333", "cup", 4, "⅓ cup"},
        {"2.667", "cups", 4, "2⅔ cups"},
        {"5.333", "cups", 3, "4 cups"},
        {"1.95", "cups", 4, "2 cups"},
        {"2", "handfuls", 1, "0.5 handfuls"},
        {"8", "handfuls", 4, "8 handfuls"},
        {"1e15", "handfuls", 4, "999999986991104 handfuls"},
        {"1e16", "handfuls", 4, "10000000272564224 handfuls"},
        {"some", "g", 4, ""},
        {"-3", "g", 4, ""},
    };
    const auto& formatter = TavlocoreQuantityFormatter::companion();
    for (const auto& each : cases) {
        const float scaled = formatter.realQuantitiesQuantity(each.quantity, each.guests, 4);
        EXPECT_EQ(formatter.readableFloatNumberValue(scaled, each.unit), each.text);
    }
    // 1e300 is far beyond the range of a float and would become infinite if simply converted.
    EXPECT_TRUE(std::isfinite(formatter.realQuantitiesQuantity("1e300", INT32_MAX, 1)));
    EXPECT_EQ(formatter.readableFloatNumberValue(NAN, "g"), "");
}

TEST(SaturatedTest, NarrowsWithoutWrapping) {
    // Cutting off the upper bits would give 0 here and -1 for `SIZE_MAX`.
    EXPECT_EQ(saturated(std::int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(saturated(SIZE_MAX), INT32_MAX);
    EXPECT_EQ(saturated(-1e300), INT32_MIN);
    // Fractions are dropped toward zero, not rounded to -50.
    EXPECT_EQ(saturated(-49.9), -49);
    // Converting NaN to an integer is undefined in C++, so it needs a result of its own.
    EXPECT_EQ(saturated(std::nan("")), 0);
}

TEST(PictureStoreTest, HasTheIconsAndALocalPlaceholder) {
    const auto& store = TavlocoreTavloImages::shared();
    EXPECT_TRUE(store.getImageWithFileNameFileName("tavloBasket").value().toUIImage());
    // An unknown name gives no picture at all, not the placeholder.
    EXPECT_FALSE(store.getImageWithFileNameFileName("tavloNothing"));
    EXPECT_THAT(store.placeholderAddress().string(), testing::StartsWith("file://"));
}

} // namespace

} // namespace tavlo
