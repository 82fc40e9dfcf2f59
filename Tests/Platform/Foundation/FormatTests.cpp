/*
 * Checks how formats and prices become text, and how text becomes numbers again, by comparing
 * whole results. Formats come with a list of typed arguments, and one that does not suit them is
 * returned unchanged. The localized functions follow LC_ALL, which a scoped helper switches for
 * the rest of a test.
 */
#include "Platform/Foundation/Format.h"
#include "Platform/Foundation/NumberFormatter.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

class InLocale {
public:
    explicit InLocale(const char* name) { setenv("LC_ALL", name, 1); }
    ~InLocale() { setenv("LC_ALL", previous_.c_str(), 1); }

private:
    // Initialized before the constructor's body runs, so it holds the value from before setenv.
    // LC_ALL must already be set, as a std::string cannot be made from a null pointer.
    std::string previous_ = std::getenv("LC_ALL");
};

NumberFormatter currency(std::string code, int fractionDigits, std::string pattern = {}) {
    return {NumberFormatter::Style::currency, fractionDigits, std::move(code), std::move(pattern)};
}

TEST(Format, ConvertsItsArguments) {
    EXPECT_EQ(formatted("%d %lld %@ %s", {1, -5'000'000'000, "a", "b"}), "1 -5000000000 a b");
    EXPECT_EQ(formatted("%.2f / %@", {2.499, "kg"}), "2.50 / kg");
    EXPECT_EQ(formatted("%2$@ %1$d", {3, "eggs"}), "eggs 3");
    EXPECT_EQ(formatted("[%03d|%-3d|%3d|%+d]", {-7, 7, 7, 7}), "[-07|7  |  7|+7]");
}

TEST(Format, ShowsAFormatThatDoesNotFitAsItIs) {
    // The one argument is the integer 3: "%d of %d" and "%2$d" lack a second one, "%s" and "%f"
    // want another type, and "%1$" stops before its conversion.
    for (const auto* format : {"%d of %d", "%s", "%f", "%2$d", "%n", "%hhn", "%*d", "%p", "100%", "%", "%.", "%1$"}) {
        EXPECT_EQ(formatted(format, {3}), format);
    }
}

TEST(Format, BoundsWidthAndPrecision) {
    EXPECT_LT(formatted("%99999999999999999999d", {1}).size(), 1000);
    // The number alone takes 309 digits and a sign, so the limit of 1000 leaves room for it but
    // not for the precision asked for.
    EXPECT_THAT(formatted("%.2000000000f", {-1.7e308}),
        testing::AllOf(testing::StartsWith("-1"), testing::SizeIs(testing::Lt(1000))));
}

TEST(Format, KeepsAPercentSignThroughTwoPasses) {
    for (const auto& [format, text] : Cases{{"%d%% less", "3% less"}, {"20% down on %d", "20% down on 3"},
             {"%d at 50%%off", "3 at 50%off"}, {"%d%%", "3%"}}) {
        // The first result is the second call's format. In "20% down on %d", printf would take "%
        // d" for a conversion with a space flag and spend the 3 there; here that sign stays and
        // the 3 goes to the last %d.
        EXPECT_EQ(formatted(localizedFormatted(format, {3}), {3}), text);
    }
}

TEST(Format, WritesNumbersInTheUsersLocaleOnlyWhenAsked) {
    EXPECT_EQ(localizedFormatted("%d %.1f", {-1234, 1234.0}), "-1,234 1,234.0");
    const InLocale german("de_DE.UTF-8");
    EXPECT_EQ(localizedFormatted("%d %.1f", {-1234, 1234.0}), "-1.234 1.234,0");
    EXPECT_EQ(formatted("%d %.1f", {-1234, 1234.0}), "-1234 1234.0");
}

TEST(NumberFormatter, WritesPrices) {
    const auto euros = currency("EUR", 2, "#,##0.00 ¤");
    EXPECT_EQ(euros.string(1234.5), "1,234.50 €");
    EXPECT_EQ(euros.string(-0.0), "0.00 €");
    // The pattern puts the symbol behind amounts from zero up, but a negative one has it in front.
    EXPECT_EQ(euros.string(-3), "-€3.00");
    EXPECT_EQ(euros.string(NAN), std::nullopt);
    EXPECT_EQ(euros.string(INFINITY), std::nullopt);
    EXPECT_EQ(currency("EUR", 0, "#0 ¤").string(1234.6), "1235 €");
    EXPECT_EQ(currency("GBP", 2).string(3), "£3.00");
    EXPECT_EQ(currency("", 2).string(3), "$3.00");

    // The formatter was made before the switch and still follows it, so the locale is looked up
    // when a number is written.
    const InLocale german("de_DE.UTF-8");
    EXPECT_EQ(euros.string(1234.5), "1.234,50 €");
}

TEST(NumberFormatter, ReadsOnlyWholeTextsAndWhatItWrote) {
    const NumberFormatter plain;
    EXPECT_EQ(plain.string(12345.2), "12345");
    EXPECT_EQ(plain.number("12345"), 12345);
    EXPECT_EQ(plain.number("-2.5"), -2.5);
    for (const std::string& text : {std::string(), std::string("12a"), std::string("NaN"), std::string("∞"),
             std::string("\xFF"), std::string(1 << 20, '9')}) {
        EXPECT_EQ(plain.number(text), std::nullopt) << text.substr(0, 10);
    }
}

} // namespace
} // namespace platform
