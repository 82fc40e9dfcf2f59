/*
 * Checks the texts made from prices, counts, names and durations, mostly through tables of input
 * and expected output. The script supplies the core's texts, such as the currency and the counted
 * phrases, so each case can change them before formatting.
 */
#include "Tests/Support/KitTest.h"

namespace tavlo {
namespace {

using Formatting = KitTest;

TEST_F(Formatting, EurosHaveTheirOwnPattern) {
    script.setText("price.currency", "EUR");
    EXPECT_EQ(currencyFormatted(12.5), "12.50 €");
    // Two decimals are rounded and thousands grouped, whereas the whole number below is rounded to
    // 1235 without grouping.
    EXPECT_EQ(currencyFormatted(1234.567), "1,234.57 €");
    EXPECT_EQ(currencyFormattedWholeNumber(1234.6), "1235 €");
    // An amount that is not finite gives an empty text.
    EXPECT_EQ(currencyFormatted(infinity), "");

    script.setText("price.currency", "USD");
    EXPECT_THAT(currencyFormatted(12.5), testing::MatchesRegex(".*\\$.*12\\.50"));

    // Without a currency from the core only the digits are checked, not the sign around them.
    script.setText("price.currency", std::nullopt);
    EXPECT_THAT(currencyFormatted(12.5), testing::HasSubstr("12.50"));
}

TEST_F(Formatting, APriceIsSharedAmongTheGuestsAndIsZeroWithoutAny) {
    script.setText("price.perGuest", "each");
    EXPECT_EQ(pricePerPersonWithText(20, 4), "5.00 € each");
    // Without guests the division is avoided: 20 among 0 gives 0.00, not the empty text of an
    // infinite amount.
    EXPECT_EQ(pricePerPerson(20, 0), "0.00 €");
    EXPECT_EQ(pricePerPerson(0, 0), "0.00 €");
}

TEST_F(Formatting, ACountedTextTakesItsCountAndNothingElse) {
    // A {} takes the plain digits, %d and %lld the grouped ones. A lone percent sign stays and %%
    // becomes one. With two placeholders, or with %s and %n, the text is left as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"{} at home", "1200 at home"},
        {"%d at home", "1,200 at home"},
        {"%lld at 50% off", "1,200 at 50% off"},
        {"%d, 100%%done", "1,200, 100%done"},
        {"%d of %d", "%d of %d"},
        {"%s%n", "%s%n"},
    };
    for (const auto& [text, shown] : cases) {
        script.setText("basket.ownedProducts", text);
        EXPECT_EQ(countedText(&TavlocoreBasketI18N::ownedProductsNumberOfProducts, 1200), shown);
    }
}

TEST_F(Formatting, AHugeCountSaturatesOnItsWayToTheCore) {
    script.setText("basket.ownedProducts", "{}");
    // 2 to the power of 40 exceeds a 32-bit integer, so the largest one, 2147483647, is shown
    // instead of a wrapped number.
    EXPECT_EQ(countedText(&TavlocoreBasketI18N::ownedProductsNumberOfProducts, std::int64_t(1) << 40), "2147483647");
}

TEST_F(Formatting, OnlyTheFirstLetterIsRaised) {
    // The rest of the word keeps its case, as "PEPPER" shows. In UTF-8 "é" takes more than one
    // byte, so raising the first byte alone would not do.
    const std::pair<const char*, const char*> cases[] = {
        {"tomato sauce", "Tomato sauce"}, {"pEPPER", "PEPPER"}, {"échalote", "Échalote"}, {"", ""}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(capitalizingFirstLetter(text), shown);
}

TEST_F(Formatting, OneTimeUnitIsSpelledOut) {
    // Only the unit at the end is spelled out, so "1h30m" keeps its h. Texts that already spell
    // their unit pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"15m", "15 min"}, {"30s", "30 sec"}, {"2h", "2 hour"}, {"1h30m", "1h30 min"},
        {"45 min", "45 min"}, {"1 hour", "1 hour"}, {"", ""}};
    for (const auto& [text, shown] : cases) EXPECT_EQ(spellOutTimeUnit(text), shown);
}

} // namespace
} // namespace tavlo
