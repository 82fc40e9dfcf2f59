/*
 * Checks the recipe card, its loading skeleton and its small parts by colour, frame and reported
 * call. The fixture holds one recipe that a test may alter before `showCard` builds a card from
 * it. Card width matters throughout, since it decides whether the button carries words and how it
 * marks a recipe that is in the basket.
 */
#include "TavloUIiOSSDK/Templates/RecipeCard/PriceViews.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/RecipeFacts.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloAddAllToBasketCTA.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloRecipeCard.h"
#include "Tests/Support/KitTest.h"
#include "tavlocore/ViewModels/LikeButtonViewModel.h"

namespace tavlo::ui {
namespace {

using testing::ElementsAre;

class RecipeCardTemplateTest : public KitTest {
protected:
    // Silencing comes before a test shows its first card, so it covers that card's models as well.
    RecipeCardTemplateTest() { script.silenceAll(); }

    void show(const View& view) { host.show(VStack(view) | fullSize(topLeading)); }

    void showCard(Size size, bool isInBasket = false) {
        show(TavloRecipeCard().content({
            .recipeCardDimensions = size,
            .recipe = makeRef(recipe),
            .recipePrice = 12,
            .numberOfGuests = 6,
            .isCurrentlyInBasket = isInBasket,
            .onAddToBasket = noting("add"),
            .onShowRecipeDetails = noting("details"),
        }));
    }

    /// The colour of a button, just left of its icon.
    Color colorBeside(const std::string& icon) {
        // Five points left of the icon is still inside the button but clear of the icon's own ink.
        const auto frame = host.frame(imageNamed(icon));
        return host.pixel({frame.origin.x - 5, frame.center().y});
    }

    OffscreenHost host;
    TavlocoreRecipe recipe{.id = "soup", .attributes = {{.title = "Soup", .price = {{14, 3.5}}}}};
};

TEST_F(RecipeCardTemplateTest, LaysThePictureAboveAPriceRowOfSeventyPoints) {
    recipe.attributes->mediaUrl = addHostPicture("soup", "#00FF00").string();
    showCard({300, 320});
    // The price per person is the recipe's own 3.5, not the 12 passed as `recipePrice`.
    EXPECT_THAT(host.texts(), ElementsAre("Soup", "6", currencyFormatted(3.5), "per person", "Add all"));
    EXPECT_GT(host.pixel({150, 3}).components.green, 0.98);
    // The picture ends at 320 - 70 = 250. Its last row is darkened from full green to about 0.7,
    // while the top stays bright.
    EXPECT_NEAR(host.pixel({150, 249}).components.green, 0.7, 0.02);
    EXPECT_LT(host.pixel({150, 249}).components.red, 0.02);
    EXPECT_EQ(host.pixel({150, 251}), tavloColor(TavloColor::white));
    EXPECT_EQ(host.frame(imageNamed("tavloHeart")), (Rect{{259, 15}, {26, 26}}));

    // Without attributes there is no title or guest count, and the price falls back to
    // `recipePrice`, shown as 12 without dividing it by the 6 guests. The height of 60 is also
    // less than the price row alone.
    recipe.attributes.reset();
    showCard({300, 60});
    EXPECT_THAT(host.texts(), ElementsAre(currencyFormatted(12), "per person", "Add all"));
}

TEST_F(RecipeCardTemplateTest, EachTapGoesToOneReceiver) {
    // The words on the button need a card at least 225 points wide; the taps must reach the same
    // receivers on both sides of that limit.
    for (const double width : {224, 225}) {
        showCard({width, 320});
        EXPECT_EQ(host.shows("Add all"), width == 225);
        // The heart is given a state before it is tapped, and the calls made while the card
        // appeared are dropped so that only the taps remain.
        script.model<TavlocoreLikeButtonViewModel>().uiState.send({{successWith(false)}});
        host.flush();
        script.takeCalls();

        host.tapAt({100, 100});
        host.tap("per person");
        host.tap(imageNamed("tavloBasket"));
        host.tap(imageNamed("tavloHeart"));
        EXPECT_THAT(script.takeCalls(),
            ElementsAre("details(soup)", "details(soup)", "add(soup)", "LikeButton.toggleLike"));
    }
}

TEST_F(RecipeCardTemplateTest, ItsButtonTellsWhetherTheRecipeIsInTheBasket) {
    // A narrow button has no words, so it swaps its icon for the check; a wide one keeps the
    // basket and changes only its fill.
    const struct {
        double width;
        bool isInBasket;
        const char* icon;
        TavloColor fill;
    } cases[] = {
        {180, false, "tavloBasket", TavloColor::primary},
        {180, true, "tavloBasketCheck", TavloColor::white},
        {300, false, "tavloBasket", TavloColor::primary},
        {300, true, "tavloBasket", TavloColor::lightBackground},
    };
    for (const auto& expected : cases) {
        showCard({expected.width, 320}, expected.isInBasket);
        EXPECT_EQ(colorBeside(expected.icon), tavloColor(expected.fill)) << expected.width << expected.icon;
    }
}

TEST_F(RecipeCardTemplateTest, ShowsALogoOnlyForASponsoredRecipeWhoseFirstSponsorHasOne) {
    const auto logo = addHostPicture("logo", "#FF0000").string();
    const auto withLogo = makeRef(TavlocoreSponsor{.attributes = {{.logoUrl = logo}}});
    const auto withoutLogo = makeRef(TavlocoreSponsor{.attributes = {{.name = "Orto"}}});
    const auto showsLogo = [&](bool isSponsored, List<TavlocoreSponsor> sponsors) {
        recipe.isSponsored = isSponsored;
        recipe.relationships = {.sponsors = {{std::move(sponsors)}}};
        showCard({300, 320});
        // The heart must stay where it is whether or not a logo is drawn.
        EXPECT_EQ(host.frame(imageNamed("tavloHeart")).origin.x, 259);
        return host.shows(imageNamed(logo));
    };
    EXPECT_FALSE(showsLogo(false, {withLogo}));
    EXPECT_FALSE(showsLogo(true, {}));
    // Only the first sponsor is consulted, so a logo further down the list does not help.
    EXPECT_FALSE(showsLogo(true, {withoutLogo, withLogo}));
    ASSERT_TRUE(showsLogo(true, {withLogo}));
    EXPECT_EQ(host.frame(imageNamed(logo)), (Rect{{16, 16}, {44, 44}}));
}

TEST_F(RecipeCardTemplateTest, TheSkeletonHasTheShapeOfTheCard) {
    show(TavloRecipeCardLoading().content({{300, 320}}));
    // The grey points lie in the picture's last row and in two shapes of the price row. The blank
    // ones are the rounded corner, the row just below the picture and the gap between those two
    // shapes.
    for (const Point grey : {Point{150, 249}, Point{30, 285}, Point{195, 285}})
        EXPECT_EQ(host.pixel(grey), tavloColor(TavloColor::lightBackground));
    for (const Point blank : {Point{0, 0}, Point{150, 251}, Point{185, 285}})
        EXPECT_EQ(host.pixel(blank), Color::white);
}

TEST_F(RecipeCardTemplateTest, ADisabledAddAllButtonIsDarkAndDeaf) {
    show(TavloAddAllToBasketCTA{.callToAction = noting("add"), .buttonText = "Add", .disableButton = true});
    host.tapAt(host.frame("Add").center());
    EXPECT_THAT(script.takeCalls(), ElementsAre());
    const auto green = colorBeside("tavloBasket").components.green;
    // A disabled button loses 0.3 of each shade, measured here on the green channel.
    EXPECT_NEAR(green, tavloColor(TavloColor::primary).components.green - 0.3, 0.01);
}

TEST_F(RecipeCardTemplateTest, TheAddAllButtonCanBeReadOnBothItsBackgrounds) {
    // A solid picture under the icon's name guarantees ink at its centre, and being black it shows
    // that the template tints it.
    addHostPicture("tavloBasket", "#000000");
    for (const bool isInBasket : {false, true}) {
        show(TavloAddAllToBasketCTA{.buttonText = "Add", .isCurrentlyInBasket = isInBasket});
        const auto ink = host.pixel(host.frame(imageNamed("tavloBasket")).center());
        EXPECT_EQ(ink, tavloColor(isInBasket ? TavloColor::primary : TavloColor::white));
    }
}

TEST_F(RecipeCardTemplateTest, SmallViewsPutFactsIntoWords) {
    // Difficulties 1 and 2 have words of their own, and both 3 and 0 read as hard. The guest count
    // is printed as given, even when negative.
    show(Group(
        TavloRecipeDifficulty{1},
        TavloRecipeDifficulty{2},
        TavloRecipeDifficulty{3},
        TavloRecipeDifficulty{0},
        TavloRecipePreparationTime{"15m"},
        TavloSmallGuestView{-1},
        PriceInMyBasket{"9 €"}));
    EXPECT_THAT(host.texts(), ElementsAre("Easy", "Medium", "Hard", "Hard", "15 min", "-1", "9 €", "in my basket"));
}

} // namespace
} // namespace tavlo::ui
