#include "Tests/Example/AppTest.h"

namespace example {
namespace {

using StoreJourney = AppTest;

TEST_F(StoreJourney, TheCarouselSuggestsRecipesForTheProductAndOpensThem) {
    start("components");
    host.tap("Greek salad");
    ASSERT_TRUE(navigation->canGoBack());
    EXPECT_TRUE(host.shows("Greek salad"));
    goBack();
    EXPECT_TRUE(host.shows("Caprese salad"));
}

TEST_F(StoreJourney, TwoCardsOfOneRecipeShareTheirLike) {
    host.resize({1200, 844}, 1);
    start("components");
    ASSERT_EQ(host.count("Roasted tomato soup"), 2);
    host.tap(imageNamed("tavloHeart").near("Roasted tomato soup"));
    EXPECT_EQ(host.count(imageNamed("tavloHeartFilled")), 2);

    host.tap("Liked");
    EXPECT_TRUE(host.shows("Roasted tomato soup"));
    host.tap(imageNamed("tavloHeartFilled"));
    host.tap("Store");
    EXPECT_EQ(host.count(imageNamed("tavloHeartFilled")), 0);
}

TEST_F(StoreJourney, ThePriceFollowsTheGuests) {
    const auto amountBy = [&](const char* caption) { return std::stod(host.text(textContaining("€").near(caption))); };
    start("components");
    const auto forFour = amountBy("In all");
    for (int taps = 0; taps < 4; ++taps) host.tap(imageNamed("tavloPlus").near("In all"));
    EXPECT_GT(amountBy("In all"), forFour);
    EXPECT_NEAR(amountBy("Each"), amountBy("In all") / 8, 0.006);
}

} // namespace
} // namespace example
