/*
 * Draws the catalog's toolbars, no-results panel, filter section, banner and small title
 * templates, and checks their texts, images, sizes and noted taps. The fixture holds one set of
 * toolbar parameters. Its bindings can be changed after a view is shown and take effect on the
 * next flush, whereas the tests show the view again after changing a plain field.
 */
#include "TavloUIiOSSDK/Parameters/Catalog/MealPlannerCTAParameters.h"
#include "TavloUIiOSSDK/Templates/Catalog/CatalogTemplates.h"
#include "TavloUIiOSSDK/Templates/Catalog/CatalogToolbars.h"
#include "TavloUIiOSSDK/Templates/Catalog/FiltersTemplates.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloCatalogRecipesListNoResults.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloMealPlannerCallToAction.h"
#include "TavloUIiOSSDK/Templates/Catalog/TavloMealsInBasketButtonSuccess.h"
#include "Tests/Support/KitTest.h"

namespace tavlo {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;

class CatalogTemplates : public KitTest {
protected:
    // The zero preferences and two filters let a test tell a hidden badge from a shown one. The
    // height starts at its maximum, which gives the full-size layout.
    CatalogToolbarParameters toolbar{
        .numberOfActiveFilters = 2,
        .numberOfActivePreferences = Binding<std::int64_t>::variable(0),
        .usesPreferences = true,
        .title = "Title",
        .currentElementHeight = Binding<double>::variable(200),
        .minimumHeight = 50,
        .maximumHeight = 200,
        .onFiltersTapped = noting("filters"),
        .onSearchTapped = noting("search"),
        .onFavoritesTapped = noting("favorites"),
        .onPreferencesTapped = noting("preferences"),
    };
    OffscreenHost host;
};

TEST_F(CatalogTemplates, TheToolbarKeepsToItsBoundsAndTurnsCompactBeyondTheThreshold) {
    // The height is held between 50 and 200, so 260 draws as 200 and -900 as 50. The layout turns
    // compact between 175 and 174. The last row goes back to 200 to show that the compact layout
    // is left again.
    const struct {
        double current;
        double drawn;
        bool isFullSize;
    } cases[] = {{260, 200, true}, {175, 175, true}, {174, 174, false}, {-900, 50, false}, {200, 200, true}};
    // Without spacing and pinned to the top, the text below the toolbar starts exactly where the
    // toolbar ends, so its top edge is the drawn height.
    host.show(VStack({.spacing = 0}, TavloCatalogToolbar().content(toolbar), Text("below")) | fullSize(top));
    for (const auto& example : cases) {
        toolbar.currentElementHeight.set(example.current);
        host.flush();
        EXPECT_EQ(host.frame("below").minY(), example.drawn) << example.current;
        EXPECT_EQ(host.shows("Title"), example.isFullSize) << example.current;
    }
}

TEST_F(CatalogTemplates, BothToolbarLayoutsHaveTheSameButtonsAndBadges) {
    // 200 gives the full-size layout and 50 the compact one.
    for (const double height : {200, 50}) {
        toolbar.currentElementHeight.set(height);
        // The previous round left one active preference and preferences turned off, so both are
        // set back before the toolbar is shown.
        toolbar.numberOfActivePreferences.set(0);
        toolbar.usesPreferences = true;
        host.show(TavloCatalogToolbar().content(toolbar));
        for (const auto* icon : {"tavloSearch", "tavloFilters", "tavloAdmin", "tavloHeart"}) host.tap(imageNamed(icon));
        EXPECT_THAT(script.takeCalls(), ElementsAre("search", "filters", "preferences", "favorites"));
        EXPECT_TRUE(host.shows("2"));
        // A count of zero draws no badge at all; the filters' 2 and, after the change below, the
        // preferences' 1 do appear.
        EXPECT_FALSE(host.shows("0"));
        toolbar.numberOfActivePreferences.set(1);
        host.flush();
        EXPECT_TRUE(host.shows("1"));

        toolbar.usesPreferences = false;
        host.show(TavloCatalogResultsToolbar().content(toolbar));
        EXPECT_THAT(host.imageNames(), ElementsAre("tavloSearch", "tavloFilters"));
    }
}

TEST_F(CatalogTemplates, TheNoResultsPanelSaysWhy) {
    // Returns the texts on screen, the reason first and the button's label second, so each case
    // below checks both.
    const auto show = [&](TavlocoreCatalogContent content, const char* searchText) {
        host.show(TavloCatalogRecipesListNoResults().content({content, searchText, noting("redirect")}));
        return host.texts();
    };
    using enum TavlocoreCatalogContent;
    EXPECT_THAT(show(category, ""), ElementsAre("No recipe matches your filters", "Try another search"));
    // The search text appears exactly as typed, with its outer spaces, and its %d is not taken for
    // a format. For favorites the search text is ignored.
    EXPECT_THAT(show(wordSearch, " 100%d "), ElementsAre("No recipe found \n\" 100%d \"", "Try another search"));
    EXPECT_THAT(show(favorite, "soup"), ElementsAre("You have no favorites yet", "Browse recipes"));
    host.tap("Browse recipes");
    EXPECT_THAT(script.takeCalls(), ElementsAre("redirect"));
}

TEST_F(CatalogTemplates, AFilterSectionMarksItsSelectionAnswersOnTheWholeRowAndFolds) {
    host.show(TypeSafeFiltersSection(TavloFiltersSection()).content({
        .title = "Time",
        .filters = {{"short", "Short", true}, {"long", "Long", false}},
        .isExpanded = Binding<bool>::variable(true),
        .onFilterSelected = [&](const auto& option) { script.note(option.name); },
    }));
    EXPECT_EQ(host.count(imageNamed("tavloCheck")), 1);
    // Probed far to the right of the label, at its height: the selection colours the row and not
    // just the text.
    EXPECT_EQ(host.pixel({366, host.frame("Short").center().y}), tavloColor(TavloColor::optionSelectedColor));
    // The middle of the row is tapped instead of the label. The callback receives the option,
    // whose name is "long" while its label is "Long".
    host.tapAt({200, host.frame("Long").center().y});
    EXPECT_THAT(script.takeCalls(), ElementsAre("long"));

    // Folding removes the options themselves, so the title is the only text left.
    host.tap("Time");
    EXPECT_THAT(host.texts(), ElementsAre("Time"));
}

TEST_F(CatalogTemplates, TheBannerAndTheMealsButtonAnswerATap) {
    const auto banner = share<MealPlannerCTAParameters>(
        MealPlannerCTAActions{noting("planner")}, MealPlannerCTAViewOptions{TavloMealPlannerCallToAction()});
    host.show(VStack(MealPlannerCTA{banner}, TavloMealsInBasketButtonSuccess().content({3, noting("myMeals")})));
    host.tap("Meals on a budget");
    host.tap("3 meals added");
    EXPECT_THAT(script.takeCalls(), ElementsAre("planner", "myMeals"));
}

TEST_F(CatalogTemplates, ThePlainTemplatesShowTheirTextsOrNothing) {
    host.show(VStack(
        TavloCatalogPackageTitle().content({"Title", "Subtitle"}),
        TavloCatalogEmpty().content({}),
        TavloFavoritesTitle().content({"Hidden"}),
        TavloFiltersHeader().content({}),
        DefaultMealPlannerCTA().content({})));
    // "Hidden" is missing although it was passed in: the favorites title draws no text.
    EXPECT_THAT(host.texts(), ElementsAre("Title", "Subtitle", "No Results were returned"));
    EXPECT_THAT(host.imageNames(), IsEmpty());
}

} // namespace
} // namespace tavlo
