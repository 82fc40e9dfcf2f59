/*
 * Checks how bare and filled records are turned into display texts, picture addresses and
 * analytics properties. The tests build their records in place and read them through free
 * functions or a package wrapper, so no catalogue is loaded.
 */
#include "TavloiOSSDK/ViewModels/AnalyticsProps.h"
#include "TavloiOSSDK/ViewModels/CatalogPackage.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"
#include "tavlocore/TavloImages.h"

#include <gmock/gmock.h>

namespace tavlo {

namespace {

TEST(RecordExtensionsTest, BareRecordsGiveTheDefaults) {
    const auto recipe = makeRef(TavlocoreRecipe{});
    EXPECT_EQ(title(recipe), "");
    EXPECT_EQ(difficulty(recipe), 1);
    EXPECT_EQ(pictureURL(recipe).string(), "about:blank");
    EXPECT_FALSE(ingredientsOf(recipe));

    const auto entry = makeRef(TavlocoreBasketEntry{});
    // What is left of the layout name, line break, volume, space, unit when the entry names no
    // product.
    EXPECT_EQ(detailedDescription(entry), "\n ");
    EXPECT_EQ(pictureURL(entry), TavlocoreTavloImages::shared().placeholderAddress());

    const CatalogPackage package(makeRef(TavlocorePackage{}));
    EXPECT_TRUE(package.title().empty() && package.recipes().empty());
}

TEST(RecordExtensionsTest, AnEntryIsDescribedByItsProduct) {
    const TavlocoreItemAttributes attributes{
        .name = "éclair MIX",
        .image = "https://shop.example/a.png",
        .capacityVolume = "0.5",
        .capacityUnit = "kg",
    };
    const auto entry = makeRef(TavlocoreBasketEntry{.selectedItem = makeRef(TavlocoreItem{"a", attributes})});
    // The first letter is raised even though é is not an ASCII letter, while the rest of the name
    // keeps its case.
    EXPECT_EQ(detailedDescription(entry), "Éclair MIX\n0.5 kg");
    EXPECT_EQ(pictureURL(entry).string(), "https://shop.example/a.png");
}

TEST(AnalyticsPropsTest, PropertiesGoUnderTheirKeysByName) {
    EXPECT_EQ(setProps({}), TavlocoreAnalyticsPlausibleProps{});
    const TavlocoreAnalyticsPlausibleProps expected{
        .item_id = "b",
        .item_ean = "c",
        .user_preference = "a",
        .from_lirp = false,
        .lirp_products = 0,
        .total_products = INT32_MAX,
    };
    // Counts narrow from 64 to 32 bits by stopping at the limit: plain truncation would turn
    // INT64_MAX into -1. False and 0 are passed on as values.
    EXPECT_EQ(setProps({
                  .userPreference = "a",
                  .itemId = "b",
                  .itemEan = "c",
                  .fromLirp = false,
                  .tavloProducts = 0,
                  .totalProducts = INT64_MAX,
              }),
        expected);
}

} // namespace

} // namespace tavlo
