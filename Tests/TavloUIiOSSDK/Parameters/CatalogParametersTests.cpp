/*
 * Checks that the meals button of the catalog options is one shared object: copying the options or
 * making parameters from them passes on the same pointer, while options built separately get their
 * own.
 */
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogParameters.h"
#include "Tests/Support/KitTest.h"

namespace tavlo::ui {
namespace {

using CatalogParametersTest = KitTest;

TEST_F(CatalogParametersTest, CopiesOfTheOptionsAndTheParametersMadeFromThemShareOneMealsButton) {
    CatalogViewOptions options{Spy<CatalogToolbarParameters>(), Spy<CatalogToolbarParameters>(),
        Spy<MealPlannerCTAViewParameters>(), Spy<MealsInBasketButtonSuccessParameters>("meals"),
        Spy<BaseEmptyParameters>("none")};
    const CatalogViewOptions copy = options;
    const CatalogParameters first({}, options);
    const CatalogParameters second({}, copy);
    EXPECT_EQ(first.mealsInBasketButton.pointer(), second.mealsInBasketButton.pointer());

    // Replaced after both parameter sets were made. The first set draws the new template, so it
    // refers to the button rather than to a snapshot, and the empty template reached through the
    // second set is unchanged.
    options.mealsInBasketButton->success = Spy<MealsInBasketButtonSuccessParameters>("replaced");
    const OffscreenHost host(VStack(first.mealsInBasketButton->success.content({}),
        second.mealsInBasketButton->empty.content({})));
    EXPECT_THAT(host.texts(), testing::ElementsAre("replaced", "none"));

    const CatalogViewOptions other{Spy<CatalogToolbarParameters>(), Spy<CatalogToolbarParameters>(),
        Spy<MealPlannerCTAViewParameters>(), Spy<MealsInBasketButtonSuccessParameters>(), Spy<BaseEmptyParameters>()};
    EXPECT_NE(CatalogParameters({}, other).mealsInBasketButton.pointer(), first.mealsInBasketButton.pointer());
}

} // namespace
} // namespace tavlo::ui
