/*
 * Draws the meal planner's budget bar, toolbar, recipe card, placeholder, skeleton and empty views
 * in a host shared by the fixture. Lengths and colours are read from pixels, and the pulsing
 * skeleton is followed by advancing the host's clock. Where a button disappears after a tap, its
 * position is taken beforehand so the same spot can be tapped again.
 */
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerRecipeCard.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerRecipePickerEmpty.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerRecipePlaceholder.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerResultsEmpty.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerResultsToolbar.h"
#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerStickyFooter.h"
#include "TavloiOSSDK/Kit/FakeRecipe.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"
#include "Tests/Support/KitTest.h"

namespace tavlo::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MealPlannerTemplatesTest : public KitTest {
protected:
    // Pins the view to the top of a full-size area, so a fixed point such as {75, 80} falls on the
    // same part of it each time.
    void show(const View& view) { host.show(view | fullSize(top)); }

    // Taps a point rather than a control, so a plain text can be tapped too, to show that it does
    // nothing.
    void tapOn(const Query& query) { host.tapAt(host.frame(query).center()); }

    bool isColored(Point point, TavloColor color) { return host.pixel(point) == tavloColor(color); }

    OffscreenHost host;
};

TEST_F(MealPlannerTemplatesTest, TheBarShowsTheShareSpentAndAnyExcess) {
    // The bar is 250 points long when the budget is just used up, so 30 of 50 fills 150. Beyond
    // the budget, 75 points show the excess however large it is. A budget of 0 has no share to
    // fill, but spending 5 still counts as over.
    const struct {
        double spent;
        double budget;
        double filled;
        bool isOver;
    } cases[] = {{0, 50, 0, false}, {30, 50, 150, false}, {50, 50, 250, false}, {60, 50, 250, true}, {5, 0, 0, true}};

    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.spent << " of " << row.budget);
        const MealPlannerResultsFooterParameters params{
            .mealPlannerCriteria = {.availableBudget = row.budget},
            .heightOfFooter = 100,
            .budgetSpent = Binding<double>::constant(row.spent),
        };
        show(TavloMealPlannerStickyFooter().content(params));
        const auto amount = host.frame(currencyFormatted(row.spent));
        // Counts the points of one colour on a line through the middle of the amount, from the
        // left edge of the screen up to where the amount begins.
        const auto lengthOf = [&](TavloColor color) {
            int length = 0;
            for (int x = 0; x < amount.origin.x; ++x) length += isColored({double(x), amount.center().y}, color);
            return length;
        };
        EXPECT_NEAR(lengthOf(TavloColor::danger), row.isOver ? 75 : 0, 2);
        if (row.isOver) {
            // Once over budget, the row's filled value only tells whether any primary colour is
            // expected; its length is not compared.
            EXPECT_EQ(lengthOf(TavloColor::primary) > 0, row.filled > 0);
        } else {
            EXPECT_NEAR(lengthOf(TavloColor::primary), row.filled, 2);
        }
    }
}

TEST_F(MealPlannerTemplatesTest, TheToolbarSubmitsUnlessAFieldIsBeingEdited) {
    const MealPlannerResultsToolbarParameters params{
        .mealPlannerCriteria = Binding<MealPlannerCriteria>::constant({25, 2, 4}),
        .activelyEditingCriteria = Binding<bool>::constant(false),
        .activelyEditingTextField = Binding<bool>::variable(true),
        .isLoadingRecipes = Binding<bool>::variable(false),
        .onValidateTapped = noting("submit"),
    };
    show(TypeSafeMealPlannerResultsToolbar(TavloMealPlannerResultsToolbar()).content(params));
    // The reset image is gone once loading starts, so the later taps need the remembered point.
    const auto button = host.frame(imageNamed("tavloReset")).center();
    host.tapAt(button);
    EXPECT_THAT(script.takeCalls(), IsEmpty());

    params.activelyEditingTextField.set(false);
    // Puts the focus in the budget field, so that the typing below can show whether submitting
    // takes it away.
    host.tap("25");
    host.tapAt(button);
    EXPECT_TRUE(params.isLoadingRecipes.get());
    EXPECT_FALSE(host.shows(imageNamed("tavloReset")));
    // Typing fails because no field has the focus after the submission.
    EXPECT_THROW(host.type("0"), std::runtime_error);

    // Loading does not block the button: a second tap submits again.
    host.tapAt(button);
    EXPECT_THAT(script.takeCalls(), ElementsAre("submit", "submit"));
}

TEST_F(MealPlannerTemplatesTest, TheToolbarKeepsATypedBudgetReadableOnTheNarrowestPhone) {
    const MealPlannerResultsToolbarParameters params{
        .mealPlannerCriteria = Binding<MealPlannerCriteria>::constant({60, 12, 10}),
        .activelyEditingCriteria = Binding<bool>::constant(false),
        .activelyEditingTextField = Binding<bool>::constant(false),
        .isLoadingRecipes = Binding<bool>::constant(false),
        .onValidateTapped = {},
    };
    // The same text in the same style with plenty of room gives the width needed; a narrower frame
    // on the 320-point screen would mean that the budget is squeezed or cut.
    const OffscreenHost alone(Text("60") | lirpFontStyle(fonts().bodyBigBoldStyle));
    const OffscreenHost narrow(TavloMealPlannerResultsToolbar().content(params) | fullSize(top), {.size = {320, 640}});
    EXPECT_GE(narrow.frame("60").size.width, alone.frame("60").size.width);
}

TEST_F(MealPlannerTemplatesTest, EachPartOfTheCardTakesItsOwnTaps) {
    const auto recipe = FakeRecipe().createRandomFakeRecipe();
    show(TavloMealPlannerRecipeCard().content(
        {{0, 175}, recipe, noting("details"), noting("remove"), noting("replace")}));
    tapOn(imageNamed("tavloTrash"));
    tapOn("Swap");
    tapOn(title(recipe));
    // Three taps leave three notes, so no tap on the bin or on the swap button also opens the
    // details. Those are reported with the recipe's id.
    EXPECT_THAT(script.takeCallsTo<>(), ElementsAre("remove", "replace", "details(fake-recipe)"));
}

TEST_F(MealPlannerTemplatesTest, OnlyThePlaceholdersButtonTakesTaps) {
    show(TavloMealPlannerRecipePlaceholder().content({{300, 300}, noting("fill")}));
    tapOn("Add a meal");
    // A point close to the top left corner, well away from the button.
    host.tapAt({2, 0.5});
    EXPECT_THAT(script.takeCalls(), IsEmpty());
    tapOn(imageNamed("tavloPlus"));
    EXPECT_THAT(script.takeCalls(), ElementsAre("fill"));
}

TEST_F(MealPlannerTemplatesTest, TheSkeletonPulsesAtEachAppearance) {
    const auto skeleton = TavloMealPlannerRecipeCardLoading().content({{0, 175}}) | fullSize(top);
    const auto shadeAfter = [&](double seconds) {
        // Time adds up over the calls: the two calls with 1.3 seconds read the shade at 1.3 and at
        // 2.6 seconds, the darkest reading and the return to the start.
        host.advance(Seconds(seconds));
        return host.pixel({75, 80}).components.red;
    };
    for (int appearance = 0; appearance < 2; ++appearance) {
        host.show(skeleton | covered(false));
        const auto faint = shadeAfter(0);
        EXPECT_LT(shadeAfter(1.3), faint);
        EXPECT_NEAR(shadeAfter(1.3), faint, 0.005);
        // Covering the skeleton ends its appearance, so the second round checks that the pulse
        // starts afresh.
        host.show(skeleton | covered(true));
    }
}

TEST_F(MealPlannerTemplatesTest, TheEmptyViewsSayWhy) {
    show(TavloMealPlannerResultsEmpty().content({.reason = "Too dear"}));
    const auto reason = host.frame("Too dear");
    // Six points left of the text is still salmon, so the colour belongs to a box around the
    // reason.
    EXPECT_TRUE(isColored({reason.origin.x - 6, reason.origin.y}, TavloColor::salmon));

    show(TavloMealPlannerRecipePickerEmpty().content({}));
    // The same sentence is expected twice, as two separate texts.
    EXPECT_THAT(host.texts(), ElementsAre("No recipe found", "No recipe found"));
}

} // namespace
} // namespace tavlo::ui
