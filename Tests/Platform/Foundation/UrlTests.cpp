/*
 * Parses addresses, makes them from file paths and resolves references against a base, comparing
 * the normalized text that comes out. Failures are empty optionals.
 */
#include "Platform/Foundation/Url.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Url, RejectsMalformedTexts) {
    // A port that is not a number, an IPv6 host without its closing bracket and a percent sign
    // without two hex digits all make the whole text invalid.
    for (const auto* text : {"", "not an address", "http://host:port/", "http://[::1/", "http://host/%zz"}) {
        EXPECT_EQ(Url::parse(text), std::nullopt) << text;
    }
}

TEST(Url, EncodesOnce) {
    // Existing escapes such as %20 stay as they are, while è becomes its two UTF-8 bytes, %C3%A8.
    EXPECT_EQ(Url::parse("https://shop.test/crème%20fraîche?a=1&b=%26")->string(),
        "https://shop.test/cr%C3%A8me%20fra%C3%AEche?a=1&b=%26");
    // A path is taken literally: its # and % are part of the name and become %23 and %25.
    EXPECT_EQ(Url::fromFile("/a b/#1%.png").string(), "file:///a%20b/%231%25.png");
}

TEST(Url, ResolvesReferences) {
    const auto base = Url::parse("https://shop.test/data/catalogue.json").value();
    EXPECT_EQ(base.resolve("../pictures/a.svg"), Url::parse("https://shop.test/pictures/a.svg"));
    EXPECT_EQ(base.resolve("http://other.test/a"), Url::parse("http://other.test/a"));
    EXPECT_EQ(base.resolve(""), std::nullopt);
}

TEST(Url, ResolvesPlainAndOtherReferencesAlike) {
    const auto base = Url::parse("https://shop.test/data/catalogue.json").value();
    for (const auto& [reference, resolved] : std::initializer_list<std::pair<const char*, const char*>>{
             {"pictures/a.svg", "https://shop.test/data/pictures/a.svg"},
             {"a/./b", "https://shop.test/data/a/b"},
             {"../a", "https://shop.test/a"},
             {"a/%7e/b", "https://shop.test/data/a/~/b"},
             {"file:///tmp/x/Y_1~.png", "file:///tmp/x/Y_1~.png"},
             {"file:///tmp/x/../y.png", "file:///tmp/y.png"},
             {"HTTPS://Shop.Test/A.png", "https://shop.test/A.png"},
             {"https://shop.test:443/a.png", "https://shop.test:443/a.png"},
             {"https://1.2.3.4/a.png", "https://1.2.3.4/a.png"},
             {"https://1.2.3.0x4/a.png", "https://1.2.3.4/a.png"},
             {"https://0x7f.0x1/a.png", "https://127.0.0.1/a.png"},
             {"https://0xab.cd/a.png", "https://0xab.cd/a.png"},
             {"https://shop.test/a//b", "https://shop.test/a//b"},
             {"https://shop.test/a?b#c", "https://shop.test/a?b#c"},
             {"https://-a.test/a", nullptr},
             {"https://a..test/a", nullptr},
         }) {
        const auto url = base.resolve(reference);
        EXPECT_EQ(url ? url->string() : "", resolved ? resolved : "") << reference;
    }
}

} // namespace
} // namespace platform
