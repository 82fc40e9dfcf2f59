/*
 * Exercises the store page, where recipe components sit beside products: suggestions that open a
 * recipe, likes shared between cards, and prices that follow the number of guests. Results are
 * read from the texts and icons on screen.
 */
#include "Tests/Example/AppTest.h"

namespace example {
namespace {

using StoreJourney = AppTest;

TEST_F(StoreJourney, TheCarouselSuggestsRecipesForTheProductAndOpensThem) {
    start("components");
    ASSERT_TRUE(host.shows("Spaghetti"));
    host.tap(Query("Spaghetti carbonara").near("Cook with it"));
    ASSERT_TRUE(navigation->canGoBack());
    EXPECT_TRUE(host.shows(textContaining(" ingredients")));
    goBack();
    EXPECT_TRUE(host.shows("Cook with it"));
}

TEST_F(StoreJourney, TwoCardsOfOneRecipeShareTheirLike) {
    // The wide window gives several cards of the same recipe room at once, which the test needs.
    host.resize({1200, 844}, 1);
    start("components");
    const auto cards = host.count("Spaghetti al pomodoro");
    ASSERT_GE(cards, 2);
    host.tap(imageNamed("tavloHeart").near("Spaghetti al pomodoro"));
    // The basket tag names it too.
    EXPECT_EQ(host.count(imageNamed("tavloHeartFilled")), cards - 1);

    host.tap("Liked");
    EXPECT_TRUE(host.shows("Spaghetti al pomodoro"));
    host.tap(imageNamed("tavloHeartFilled"));
    host.tap("Store");
    EXPECT_EQ(host.count(imageNamed("tavloHeartFilled")), 0);
}

TEST_F(StoreJourney, ThePriceFollowsTheGuests) {
    const auto amountBy = [&](const char* caption) { return std::stod(host.text(textContaining("€").near(caption))); };
    start("components");
    const auto forFour = amountBy("In all");
    // Four taps on top of four guests make eight, hence the division by 8 below.
    for (int taps = 0; taps < 4; ++taps) host.tap(imageNamed("tavloPlus").near("In all"));
    EXPECT_GT(amountBy("In all"), forFour);
    // Both amounts are rounded to cents. The share may be off by 0.005 and an eighth of the total
    // by 0.005 / 8, together 0.005625, just under the tolerance.
    EXPECT_NEAR(amountBy("Each"), amountBy("In all") / 8, 0.006);
}

} // namespace
} // namespace example
