/*
 * Sets preferences through their page and checks the effect on the catalog, the toolbar's badge
 * and the page's own layout. The helpers read the screen alone: `badge` relies on the order of the
 * drawn texts, and `picks` tells which of four known recipes are shown. Choices reach the catalog
 * on "Apply", while "Reset" needs no such tap.
 */
#include "Tests/Example/AppTest.h"

namespace example {
namespace {

using testing::ElementsAre;

class PreferencesJourney : public AppTest {
protected:
    void openPreferences() { host.tap("Preferences"); }

    /// The equipment's rows answer on their check box, which stands before the name.
    void tapBoxOf(const std::string& name) {
        // Scrolls first, since the frame read next holds good as long as the row stays put.
        host.reveal(name);
        const auto label = host.frame(name);
        host.tapAt({label.minX() - 18, label.center().y});
    }

    /// The text that is drawn between the toolbar's two labels, if any.
    std::string badge() const {
        const auto texts = host.texts();
        // With "Preferences", "2", "Favorites" drawn in turn, the badge is "2"; with "Favorites"
        // next, there is none. Without the "Preferences" label the index passes the end and `at`
        // throws.
        const auto& next = texts.at(std::find(texts.begin(), texts.end(), "Preferences") - texts.begin() + 1);
        return next == "Favorites" ? "" : next;
    }

    /// Of four recipes that open the catalog, those that it shows.
    std::vector<std::string> picks() const {
        // The result keeps this order, which the `ElementsAre` checks rely on.
        std::vector<std::string> titles{"Shakshuka", "Teriyaki salmon rice bowl", "Pizza margherita", "Butter chicken"};
        std::erase_if(titles, [&](const std::string& title) { return !host.shows(title); });
        return titles;
    }
};

TEST_F(PreferencesJourney, AppliedPreferencesNarrowTheCatalogAndResetRestoresIt) {
    // Wide enough for the four recipes to show at once, as `picks` does not scroll.
    host.resize({1200, 844}, 1);
    start("catalog");
    ASSERT_EQ(picks().size(), 4);
    EXPECT_EQ(badge(), "");

    openPreferences();
    // The preferences add up over the visits: the diet leaves two recipes, doing without the oven
    // leaves one, and avoiding feta leaves none.
    host.tap("Vegetarian");
    host.tap("Apply");
    EXPECT_THAT(picks(), ElementsAre("Shakshuka", "Pizza margherita"));
    EXPECT_EQ(badge(), "1");

    openPreferences();
    tapBoxOf("Oven");
    host.tap("Apply");
    EXPECT_THAT(picks(), ElementsAre("Shakshuka"));
    EXPECT_EQ(badge(), "2");

    openPreferences();
    host.tap("Add +");
    host.tap("Find an ingredient");
    host.type("fet");
    host.tap("feta");
    EXPECT_TRUE(host.shows("Feta"));
    host.tap("Apply");
    EXPECT_THAT(picks(), ElementsAre());
    EXPECT_EQ(badge(), "3");

    openPreferences();
    host.tap("Reset");
    EXPECT_EQ(picks().size(), 4);
    EXPECT_EQ(badge(), "");
}

TEST_F(PreferencesJourney, TheGuestCountStopsAtOne) {
    start("preferences");
    // Taps beyond the limit must not be stored: the single tap up that follows has to give 2 at
    // once.
    for (int taps = 0; taps < 5; ++taps) host.tap(imageNamed("tavloMinus"));
    EXPECT_TRUE(host.shows("1"));
    host.tap(imageNamed("tavloPlus"));
    EXPECT_TRUE(host.shows("2"));
}

TEST_F(PreferencesJourney, ChipsWrapAgainAfterAResizeAndLeaveTheTitlesInLine) {
    // Counts rows by height, at 48 a row: a chip drawn 96 lower than "Onions" is two rows below
    // it.
    const auto rowsBelowTheFirst = [&](const char* chip) {
        return std::lround((host.frame(chip).origin.y - host.frame("Onions").origin.y) / 48);
    };
    start("preferences");
    // Collapses the section, which must then outlast the resizes.
    host.tap("Diets");
    EXPECT_EQ(rowsBelowTheFirst("Peppers"), 1);

    // The page is in a sheet, which is narrower than a wide window.
    host.resize({820, 1180}, 1);
    host.settle();
    EXPECT_EQ(rowsBelowTheFirst("Peppers"), 0);
    EXPECT_EQ(rowsBelowTheFirst("Add +"), 2);
    EXPECT_FALSE(host.shows("Vegan")) << "a collapsed section stays so";

    host.resize({320, 568}, 1);
    host.settle();
    EXPECT_EQ(rowsBelowTheFirst("Peppers"), 1);
    EXPECT_EQ(host.frame("Ingredients to avoid").origin.x, host.frame("Diets").origin.x);
}

TEST_F(PreferencesJourney, AFullListOfSuggestionsLeavesTheFieldInPlaceOnASmallScreen) {
    host.resize({320, 568}, 1);
    start("preferences-search");
    // The field is found by its placeholder now and by the typed "c" later, so both origins belong
    // to the same field.
    const auto field = host.frame("Find an ingredient");
    host.tap("Find an ingredient");
    host.type("c");
    EXPECT_TRUE(host.shows("carrots"));
    EXPECT_EQ(host.frame("c").origin, field.origin);
}

TEST_F(PreferencesJourney, AFruitlessSearchSaysSoAndCanBeLeft) {
    start("preferences-search");
    host.tap("Find an ingredient");
    host.type("qz");
    EXPECT_TRUE(host.shows("No ingredient goes by that name."));
    goBack();
    EXPECT_TRUE(host.shows("Apply"));
}

} // namespace
} // namespace example
