/*
 * Checks the recipe page's templates one by one: header, tags, page switch, product cards, footer,
 * ingredients, steps and sponsor. Most are stacked in a scroll view directly above the text "end",
 * which therefore appears last in the text lists and marks where the template stops. Records are
 * often sparse on purpose, with absent attributes, units or callbacks, to fix what a template
 * still draws without them.
 */
#include "TavloUIiOSSDK/Templates/RecipeDetails/IngredientsTemplates.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/NotInBasketTemplates.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/ProductTemplates.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/StepsTemplates.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsFooterView.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsHeaderView.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsSelectedControlView.h"
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsSponsor.h"
#include "Tests/Support/KitTest.h"

namespace tavlo::ui {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using State = TavlocoreComponentUiState;

// The name is lower case so that tests can see the cards capitalise it, and the 2 recipes end up
// in the line "Shared by 2 recipes".
RecipeProductData leeks() {
    return {
        .formattedProductPrice = "1.50",
        .name = "Young leeks",
        .capacity = "500 g",
        .brand = "Valmora",
        .ingredientName = "leeks",
        .numberOfOtherRecipesSharingThisIngredient = 2,
        .guestsCount = Binding<std::int64_t>::constant(4),
    };
}

Ref<TavlocoreRecipeStep> step(std::string description) {
    return makeRef<TavlocoreRecipeStep>({.attributes = {{std::move(description)}}});
}

class RecipeDetailsTemplatesTest : public KitTest {
protected:
    /// As the page lays it out, with "end" right below it.
    void show(View view) { host.show(ScrollView(VStack({.spacing = 0}, std::move(view), Text("end")))); }
    // The stack has no spacing, so the top of "end" equals the height of the template above it.
    double height() const { return host.frame("end").minY(); }

    OffscreenHost host;
};

TEST_F(RecipeDetailsTemplatesTest, TheHeaderAsksForAtLeastOneGuestAndForNoneInThePlanner) {
    RecipeDetailsHeaderParameters params{
        .title = "Soup",
        .currentGuests = 1,
        .onRecipeDetailsClosed = noting("close"),
        .onUpdateGuests = noting("guests"),
    };
    show(TavloRecipeDetailsHeaderView().content(params));
    EXPECT_EQ(host.frame(imageNamed("tavloPan")).center(), (Point{195, 200}));
    // Drops what was noted while the header appeared, leaving only the taps below.
    script.takeCalls();
    for (const auto* icon : {"tavloMinus", "tavloPlus", "tavloCaret"}) host.tap(imageNamed(icon));
    // At one guest the minus still reports, but the number is held at 1; the plus then counts from
    // that same 1 and reports 2.
    EXPECT_THAT(script.takeCalls(), ElementsAre("guests(1)", "guests(2)", "close"));

    params.isForMealPlanner = true;
    show(TavloRecipeDetailsHeaderView().content(params));
    EXPECT_FALSE(host.shows(imageNamed("tavloPlus")));
    // The title keeps its place even though the planner's header has no counter.
    EXPECT_EQ(host.frame("Soup").origin, (Point{16, 416}));
}

TEST_F(RecipeDetailsTemplatesTest, ATagPrefersItsIconToItsAddress) {
    const auto leaf = addHostPicture("leaf", "#00FF00");
    show(TavloRecipeDetailsTagsView{{
        {.tavloIcon = tavloIcon(TavloIcons::knife), .iconUrl = leaf, .text = "both"},
        {.iconUrl = leaf, .text = "remote"},
        {.text = "neither"},
    }});
    // The picture at an address has to arrive before its image can be listed.
    host.settle();
    // A tag with both sources draws only its icon, so the leaf appears once, for the second tag.
    EXPECT_THAT(host.imageNames(), ElementsAre("tavloKnife", leaf.string()));
    // The distance between the two texts is the first tag's inset of 12, a gap of 8 and the next
    // tag's inset of 12; the last tag has no picture to add to it.
    EXPECT_EQ(host.frame("neither").minX() - host.frame("remote").maxX(), 12 + 8 + 12);
}

TEST_F(RecipeDetailsTemplatesTest, TheHighlightSlidesToTheHalfThatIsTapped) {
    const auto selection = Binding<SelectedControlPage>::variable(SelectedControlPage::cooking);
    show(TypeSafeRecipeDetailsSelectedControl(TavloRecipeDetailsSelectedControlView()).content({selection}));
    // One point in each half of the control, away from the middle, so that the highlight covers
    // exactly one of them.
    const Point left{30, 25}, right{360, 25};
    EXPECT_EQ(host.pixel(right), tavloColor(TavloColor::primary));

    host.tapAt(left);
    // The tap writes the page into the caller's binding, and the highlight follows that value.
    EXPECT_EQ(selection.get(), SelectedControlPage::shopping);
    EXPECT_EQ(host.pixel(left), tavloColor(TavloColor::primary));
    EXPECT_EQ(host.pixel(right), tavloColor(TavloColor::lightBackground));
}

TEST_F(RecipeDetailsTemplatesTest, CardsShareOneHeightWhichHoldsAllTheirLines) {
    show(TavloRecipeDetailsLoadingProductView().content({}));
    // The skeleton has the height of the real cards, so a list does not jump when products replace
    // it.
    EXPECT_EQ(height(), tavloProductHeight);

    const auto isPressed = Binding<bool>::constant(false);
    show(TavloRecipeDetailsAddedProductView().content({.data = leeks(), .productQuantityPressed = isPressed}));
    EXPECT_EQ(height(), tavloProductHeight);
    EXPECT_NEAR(host.frame("Leeks").center().y, 20, 1);
    // The last line ends 8 points above the bottom edge. This is what fails if a line is added or
    // a font grows without `tavloProductHeight` following.
    EXPECT_NEAR(host.frame("Shared by 2 recipes").maxY() + 8, tavloProductHeight, 1);

    for (const auto status : {State::idle, State::loading, State::error, State::locked}) {
        show(TavloRecipeDetailsUnaddedProductView().content({.data = leeks(), .productStatus = status}));
        EXPECT_EQ(height(), tavloProductHeight);
        EXPECT_NEAR(host.frame("Leeks").center().y, 20, 1);
        // The basket button is offered when idle and again after an error, so the shopper can
        // retry; it is absent while loading or locked.
        EXPECT_EQ(host.shows(imageNamed("tavloBasket")), status == State::idle || status == State::error);
    }
}

TEST_F(RecipeDetailsTemplatesTest, ACardKeepsTheInsetOfTheScaleThatWasSharedWhenItsTemplateWasMade) {
    const auto isPressed = Binding<bool>::constant(false);
    // These two templates must be made before the shared padding changes, because they take their
    // inset from it at construction.
    const TavloRecipeDetailsAddedProductView added;
    const TavloRecipeDetailsUnaddedProductView unadded;
    // The scale is shared by the whole process. `Restored` has to be set up before the assignment
    // below, so that it holds the old value and puts it back when the test ends, even after a
    // failed assertion.
    const Restored inset(Dimension::sharedInstance().mPadding);
    Dimension::sharedInstance().mPadding = 30;
    // The card's inset is the template's own; the band's padding around the name follows the shared scale.
    const std::vector<std::pair<View, double>> cards{
        {added.content({.data = leeks(), .productQuantityPressed = isPressed}), 8 + 30},
        {unadded.content({.data = leeks()}), 8 + 30},
        {TavloRecipeDetailsAddedProductView().content({.data = leeks(), .productQuantityPressed = isPressed}), 30 + 30},
    };
    for (const auto& [card, nameX] : cards) {
        show(card);
        EXPECT_EQ(host.frame("Leeks").minX(), nameX);
    }
}

TEST_F(RecipeDetailsTemplatesTest, ALeftOutIngredientShowsTheAmountAndTheButtonThatItHas) {
    const std::string notAdded = "This ingredient will not be added";
    // The amount is scaled by the two guest counts: 200 g * 2 / 4 = 100 g. The last case in this
    // test goes up in the same way, 200 g * 6 / 4 = 300 g.
    show(TavloRecipeDetailsIgnoredProductView().content({"leeks", "200", "g", 2, 4, noting("choose")}));
    EXPECT_THAT(host.texts(), ElementsAre("Leeks", "100 g", notAdded, "Choose a product", "end"));
    host.tap("Choose a product");
    EXPECT_THAT(script.takeCalls(), ElementsAre("choose"));

    // Without a unit the whole amount is left out, even though a quantity is given. The button
    // stays although no callback was passed.
    show(TavloRecipeDetailsIgnoredProductView().content({"leeks", "200", std::nullopt, 2, 4}));
    EXPECT_THAT(host.texts(), ElementsAre("Leeks", notAdded, "Choose a product", "end"));

    // This template draws the same lines but never a button, since a product that is not in the
    // basket has no choice to offer here.
    show(TavloNotInBasketProduct().content({"sumac", "200", "g", 6, 4}));
    EXPECT_THAT(host.texts(), ElementsAre("Sumac", "300 g", notAdded, "end"));
}

TEST_F(RecipeDetailsTemplatesTest, ASlotDrawsADerivedSectionTitleWithItsOverride) {
    // The override adds a star and calls the base by its qualified name, as an unqualified call
    // would recurse. The star tells whether the slot kept the derived type.
    struct Starred : TavloNotInBasketTitle {
        View content(const BaseButtonParameters& params) const override {
            return HStack(Text("*"), TavloNotInBasketTitle::content(params));
        }
    };
    const std::shared_ptr<TavloNotInBasketTitle> shared = std::make_shared<Starred>();
    // A slot can be filled with an object or with a shared pointer to its base. Storing the object
    // as a plain base would slice it and lose the star.
    for (const auto& slot : {TypeSafeBaseButton(Starred()), TypeSafeBaseButton(shared)}) {
        show(slot.content({.buttonText = "At home"}));
        EXPECT_THAT(host.texts(), ElementsAre("*", "At home", "end"));
    }
}

TEST_F(RecipeDetailsTemplatesTest, TheFooterShowsTheFaceForItsRecord) {
    using enum TavlocoreIngredientStatusTypes;
    const auto euros = currencyFormatted;
    // The footer stays without text while the price loads or is locked and while all ingredients
    // are being added. In cook only mode the price is split among the guests, 9 / 4 = 2.25; zero
    // guests give 0 instead of a division by zero, and a price of 0 shows nothing.
    const std::pair<RecipeDetailsFooterParameters, std::vector<std::string>> cases[] = {
        {{.totalPriceOfProductsAdded = 3, .priceStatus = State::loading}, {}},
        {{.totalPriceOfProductsAdded = 3, .priceStatus = State::locked}, {}},
        {{.priceStatus = State::success, .isAddingAllIngredients = true}, {}},
        {{.totalPriceOfRemainingProducts = 2, .priceStatus = State::success, .ingredientsStatus = {remainingToAdd, 1}},
            {"Add 1 product (" + euros(2) + ")"}},
        {{.totalPriceOfProductsAdded = 3, .priceStatus = State::success, .ingredientsStatus = {noMoreToAdd}},
            {euros(3), "in my basket", "Continue shopping"}},
        {{.recipeStickerPrice = 9, .numberOfGuests = 4, .cookOnlyMode = true}, {euros(2.25), "per person"}},
        {{.recipeStickerPrice = 9, .numberOfGuests = 0, .cookOnlyMode = true}, {euros(0), "per person"}},
        {{.recipeStickerPrice = 0, .numberOfGuests = 4, .cookOnlyMode = true}, {}},
    };
    for (const auto& [params, texts] : cases) {
        // Shown directly in the host and not through `show`, so that an empty footer yields an
        // empty list without "end".
        host.show(TavloRecipeDetailsFooterView().content(params));
        EXPECT_THAT(host.texts(), ElementsAreArray(texts));
    }
}

TEST_F(RecipeDetailsTemplatesTest, IngredientsFillThreeColumnsRowByRow) {
    const auto ingredient = [](std::string name, std::optional<std::string> unit) {
        return makeRef<TavlocoreIngredient>({.attributes = {{std::move(name), "100", std::move(unit)}}});
    };
    // The third ingredient has no attributes and the last is null. Both still count towards the
    // five and still get a cell with a picture.
    const List<TavlocoreIngredient> ingredients{
        ingredient("leeks", "g"), ingredient("salt", std::nullopt), makeRef<TavlocoreIngredient>({}),
        ingredient("milk", "ml"), nullptr};
    // The counts come in the opposite order from the ignored product above: the recipe's 2 first,
    // then the wanted 3, so 100 becomes 100 * 3 / 2 = 150.
    show(TavloRecipeDetailsIngredientsView().content({ingredients, 2, 3}));
    EXPECT_THAT(host.texts(), testing::IsSupersetOf({"5 ingredients", "150 g", "150 ml"}));
    // Only leeks and milk show an amount, because salt has no unit.
    EXPECT_EQ(host.count(textContaining("150")), 2);
    EXPECT_EQ(host.count(imageNamed("tavloPan")), 5);
    // Salt is second and sits in the middle of the 390 points; milk is fourth and starts the
    // second row, below leeks.
    EXPECT_NEAR(host.frame("salt").center().x, 195, 1);
    EXPECT_NEAR(host.frame("milk").center().x, host.frame("leeks").center().x, 1);

    show(TavloRecipeDetailsIngredientRow{"red onions", "2"});
    EXPECT_THAT(host.texts(), ElementsAre("Red onions", "2", "end"));
}

TEST_F(RecipeDetailsTemplatesTest, StepsAreNumberedWithLinesOnlyBetweenThem) {
    // Lays out the same steps without and then with lines and returns the difference, so text
    // heights cancel out. The version with lines is shown last and stays in the host.
    const auto addedByLines = [&](const List<TavlocoreRecipeStep>& steps) {
        const RecipeDetailsStepsParameters params{Binding<std::int64_t>::constant(-1), steps};
        show(TavloRecipeDetailsStepsView(/*addLinesUnderneath=*/false).content(params));
        const auto without = height();
        show(TavloRecipeDetailsStepsView(/*addLinesUnderneath=*/true).content(params));
        return height() - without;
    };
    EXPECT_EQ(addedByLines({step("Chop")}), 0);
    // Three steps have two gaps, and each line adds 8 above, 1 for itself and 16 below: 2 * 25 =
    // 50 points.
    EXPECT_NEAR(addedByLines({step("Chop"), step("Stew"), step("Serve")}), 2 * (8 + 1 + 16), 1.5);
    EXPECT_THAT(host.texts(), ElementsAre("3 steps", "1", "Chop", "2", "Stew", "3", "Serve", "end"));
}

TEST_F(RecipeDetailsTemplatesTest, AStepRowLeavesItsCheckToItsOwner) {
    // The index starts at zero and the printed number at one.
    show(TavloRecipeDetailsStepRow(0, step("Chop"), /*isCheck=*/false, {}));
    EXPECT_THAT(host.texts(), ElementsAre("1", "Chop", "end"));
    EXPECT_FALSE(host.shows(imageNamed("tavloCheck")));

    // A null step still gives a row that can be toggled. The check stays after the tap because the
    // row only reports it; the owner changes `isCheck`.
    show(TavloRecipeDetailsStepRow(0, nullptr, /*isCheck=*/true, noting("toggle")));
    host.tap(imageNamed("tavloCheck"));
    EXPECT_THAT(script.takeCalls(), ElementsAre("toggle"));
    EXPECT_TRUE(host.shows(imageNamed("tavloCheck")));
}

TEST_F(RecipeDetailsTemplatesTest, TheBannerFitsALogoWhenThereIsOne) {
    const auto logo = addHostPicture("logo", "#00FF00").string();
    show(TavloRecipeDetailsSponsor().content({makeRef<TavlocoreSponsor>({"farm", {{"Farm", logo}}})}));
    host.settle();
    EXPECT_EQ(host.frame(imageNamed(logo)).size, (Size{48, 48}));

    // A sponsor without attributes has no logo, but the banner keeps its link text.
    show(TavloRecipeDetailsSponsor().content({makeRef<TavlocoreSponsor>({"farm"})}));
    EXPECT_THAT(host.imageNames(), testing::IsEmpty());
    EXPECT_TRUE(host.shows("Learn more"));
}

} // namespace
} // namespace tavlo::ui
