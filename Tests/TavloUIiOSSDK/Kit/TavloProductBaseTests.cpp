/*
 * Draws the building blocks of a product row one at a time: name band, picture, description,
 * sharing note, buttons and counter. Optional input decides what appears, so the tests compare the
 * complete list of texts or images, which also catches a piece that should be absent. Taps are
 * checked through the calls they note.
 */
#include "TavloUIiOSSDK/Kit/TavloProductBase.h"
#include "Tests/Support/KitTest.h"

namespace tavlo::ui {
namespace {

using ProductRow = KitTest;
using Base = TavloProductBase;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ProductRow, TheBandShowsAnAmountOnlyWithAUnitAndRoundsOnlyItsTop) {
    // The host is only 40 points high, so y = 39 is the bottom row of the band and its corners can
    // be probed directly.
    OffscreenHost host(Base::ingredientNameAndAmount("flour", "g", 250, true), {.size = {390, 40}});
    EXPECT_THAT(host.texts(), ElementsAre("Flour", "250 g"));
    // The bottom left corner is filled right into the corner, while the top left one is cut away
    // by the rounding.
    EXPECT_EQ(host.pixel({0, 39}), tavloColor(TavloColor::primary));
    EXPECT_NE(host.pixel({0, 0}), tavloColor(TavloColor::primary));

    host.show(Base::ingredientNameAndAmount("flour", std::nullopt, 250, false));
    EXPECT_THAT(host.texts(), ElementsAre("Flour"));
    EXPECT_EQ(host.pixel({389, 39}), tavloColor(TavloColor::lightBackground));
}

TEST_F(ProductRow, APictureIsPaddedAndThePanThatStandsInIsNot) {
    const auto row = [](const std::string& address) {
        // With no spacing in the stack, the left edge of "next" measures the picture's full width:
        // 100 plus 16 of padding gives 116, and the pan gives 100.
        return HStack({.spacing = 0}, Base::productImage(address, 100, 100), Text("next"), Spacer());
    };
    const auto address = addHostPicture("flour", "#00FF00").string();
    OffscreenHost host(row(address));
    EXPECT_EQ(host.frame(imageNamed(address)).size, (Size{100, 100}));
    EXPECT_EQ(host.frame("next").minX(), 116);

    host.show(row(""));
    EXPECT_THAT(host.imageNames(), ElementsAre("tavloPan"));
    EXPECT_EQ(host.frame("next").minX(), 100);
}

TEST_F(ProductRow, TheDescriptionLeavesOutWhatIsAbsent) {
    const auto replace = Localization::recipeDetailsProduct().replaceItem().localised();
    const auto sponsored = Localization::recipeDetailsProduct().sponsored().localised();
    // An empty action does not hide the replace button, unlike a missing brand or an unset
    // sponsored flag, which leave no text.
    OffscreenHost host(Base::productTitleDescriptionWeightReplace("Mill", "Flour", "1 kg", true, {}));
    EXPECT_THAT(host.texts(), ElementsAre("Mill", "Flour", "1 kg", sponsored, replace));

    host.show(Base::productTitleDescriptionWeightReplace(std::nullopt, "Flour", "1 kg", false, noting("choose")));
    EXPECT_THAT(host.texts(), ElementsAre("Flour", "1 kg", replace));
    host.tap(replace);
    EXPECT_THAT(script.takeCalls(), ElementsAre("choose"));
}

TEST_F(ProductRow, SharingIsToldFromTwoRecipesOn) {
    script.setText("recipeDetailsProduct.productsSharedRecipe", "In {} recipes");
    // The function is called with 0, 1 and 2, and only 2 yields a text.
    const OffscreenHost host(VStack(ForEach(3, Base::showNumberOfSharedRecipes)));
    EXPECT_THAT(host.texts(), ElementsAre("In 2 recipes"));
}

TEST_F(ProductRow, ALockedRowCanBeIgnoredButNotAdded) {
    const auto buttons = [&](bool isLocked) {
        return HStack(Spacer(), Base::ignoreOrAddProduct(isLocked, noting("ignore"), noting("add")));
    };
    OffscreenHost host(buttons(false));
    // Remembered while the basket is visible, because the locked row has no such image to look up.
    // The later tap at the same point must add nothing.
    const auto add = host.frame(imageNamed("tavloBasket")).center();
    host.tapAt(add);

    host.show(buttons(true));
    EXPECT_THAT(host.imageNames(), IsEmpty());
    host.tapAt(add);
    host.tap(Localization::recipeDetailsProduct().ignoreProduct().localised());
    EXPECT_THAT(script.takeCalls(), ElementsAre("add", "ignore"));
}

TEST_F(ProductRow, TheCounterAsksWithoutBoundsUnlessItIsLocked) {
    for (const bool isLocked : {false, true}) {
        OffscreenHost host(Base::ProductCounter{0, isLocked, noting("quantity")});
        // Both taps start from 0 and report -1 and 1, so the counter does not apply its own
        // request. When locked, the icons can still be found but note nothing, and the number is
        // hidden.
        for (const auto* icon : {"tavloMinus", "tavloPlus"}) host.tapAt(host.frame(imageNamed(icon)).center());
        EXPECT_EQ(host.shows("0"), !isLocked);
    }
    EXPECT_THAT(script.takeCalls(), ElementsAre("quantity(-1)", "quantity(1)"));
}

} // namespace
} // namespace tavlo::ui
