/*
 * Opens screens at three widths and looks for a given text at each, saving a picture as it goes.
 * The tests hand `widthsLacking` a screen, a query and, where needed, an action that brings the
 * page to the state in question. It returns the widths that failed, so an empty list passes and a
 * failure names its widths. The catalogue is kept as text in the fixture and loaded again for each
 * width, which lets `leaveOut` alter it beforehand.
 */
#include "Tests/Example/AppTest.h"
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace example {
namespace {

/// Each screen at the widths of a small phone, a phone and a tablet, with what the shopper should see there. The
/// pictures go to screens/ in the working folder, to be looked at.
class TemplatesOnScreen : public AppTest {
protected:
    /// Tells which widths do not show `query`.
    std::vector<double> widthsLacking(
        const std::string& screen, const Query& query, const std::function<void()>& act = [] {}) {
        std::vector<double> lacking;
        std::filesystem::create_directories("screens");
        for (const double width : {320.0, 390.0, 820.0}) {
            host.show({});
            // The last page and its navigation go before the catalogue under them is replaced.
            navigation.reset();
            host.resize({width, 844}, 1);
            // Each width begins afresh, with no likes, basket or plan left by the last.
            const auto loaded = loadCatalogueText(catalogue, TAVLO_SAMPLE_CATALOGUE);
            // A load that fails is reported with its error, and the run goes on.
            EXPECT_TRUE(loaded) << loaded.error;
            start(screen);
            // Runs once per width on a page just opened, so it cannot build on what it did at the
            // last one.
            act();
            // Scrolls towards the text, which may lie below the window; `shows` then decides.
            host.reveal(query);
            if (!host.shows(query)) lacking.push_back(width);
            // Gives "components-Find a recipe-320.png", for instance. The text is cut at 24 bytes,
            // so two queries of one screen that begin alike would write to the same file.
            const auto name = screen + '-' + query.pattern.substr(0, 24) + '-' + std::to_string(int(width)) + ".png";
            host.savePng(std::filesystem::path("screens") / name);
        }
        return lacking;
    }

    /// The sample catalogue, less some of its parts.
    void leaveOut(std::initializer_list<const char*> parts) {
        // Must be called before `widthsLacking`, which loads the text that this rewrites. Erasing
        // a part that is absent changes nothing.
        auto json = nlohmann::json::parse(catalogue);
        for (const auto* part : parts) json.erase(part);
        catalogue = json.dump();
    }

    // Read anew for each test, as GoogleTest makes a fixture for each, so the parts that one test
    // leaves out are back for the next.
    std::string catalogue = [] {
        std::ostringstream text;
        text << std::ifstream(TAVLO_SAMPLE_CATALOGUE).rdbuf();
        return text.str();
    }();
};

TEST_F(TemplatesOnScreen, TheStorePageShowsTheKitsSmallerPieces) {
    // The second field says in a failure's trace what piece of the page the text stands for.
    const struct {
        Query query;
        const char* shows;
    } pieces[] = {
        {"Find a recipe", "the search field without a button, whose words pick recipes by criteria"},
        {"Ideas", "a card and a carousel built from criteria"},
        {"You need, for", "ingredient rows, with a light counter of guests"},
        {"Warm the oil and let the sliced garlic turn pale gold.", "a step row"},
        {"Spaghetti and meatballs", "the basket tag of the product"},
    };
    for (const auto& [query, shows] : pieces) {
        SCOPED_TRACE(shows);
        EXPECT_THAT(widthsLacking("components", query), testing::IsEmpty());
    }
}

TEST_F(TemplatesOnScreen, WordsThatMatchNothingSaySo) {
    const auto search = [&] {
        host.tap("Find a recipe");
        host.type("zzzz");
        host.settle();
    };
    EXPECT_THAT(widthsLacking("components", "No recipe found", search), testing::IsEmpty());
}

TEST_F(TemplatesOnScreen, TheStorePageOffersToTryAgainWhenTheCoreFails) {
    CoreScript script;
    // Keeps the core's own answer from replacing the failure that is sent by hand below.
    script.silence<TavlocoreRecipesPageViewModel>();
    const auto fail = [&] {
        const TavlocoreRecipesPageContractState failed{.recipes = TavlocoreBasicUiStateError{}};
        sendToAll<TavlocoreRecipesPageViewModel>(failed);
        host.settle();
    };
    EXPECT_THAT(widthsLacking("components", "Something went wrong", fail), testing::IsEmpty());
}

TEST_F(TemplatesOnScreen, AStoreWithoutANameAsksForOne) {
    leaveOut({"store"});
    EXPECT_THAT(widthsLacking("components", "Choose a store"), testing::IsEmpty());
}

TEST_F(TemplatesOnScreen, ACatalogueWithoutRecipesSaysSo) {
    leaveOut({"recipes", "packages"});
    EXPECT_THAT(widthsLacking("catalog", "No Results were returned"), testing::IsEmpty());
}

TEST_F(TemplatesOnScreen, AProductOfTheItemSelectorOpensItsOwnPage) {
    // `near` picks the name that stands by a "Select" button.
    const auto openProduct = [&] { host.tap(Query("Spaghetti").near("Select")); };
    EXPECT_THAT(widthsLacking("item-selector", "Cook with it", openProduct), testing::IsEmpty());
}

TEST_F(TemplatesOnScreen, ACategoryTitlesItsRecipesOnce) {
    const auto showAll = [&] {
        host.tap(Query("Show all").near("Quick dinners"));
        // Checked inside the action, so it holds for each width. A title repeated over the list
        // would make it two.
        EXPECT_EQ(host.count("Quick dinners"), 1);
    };
    EXPECT_THAT(widthsLacking("catalog", "Quick dinners", showAll), testing::IsEmpty());
}

TEST_F(TemplatesOnScreen, EachOtherScreenShowsItsOwnPieces) {
    // A screen may come twice, as "my-meals" does. The query is part of the picture's name, so
    // neither picture overwrites the other.
    const struct {
        const char* screen;
        Query query;
    } screens[] = {
        {"catalog-category", "Weekly picks"},
        {"results", "Find a recipe"},
        {"favorites", "Greek salad"},
        {"my-meals", "3 meals added"},
        {"my-meals", "Add a product"},
        {"planner-no-plan", "We found no plan for this budget."},
        {"preferences", "What you have in your kitchen"},
    };
    for (const auto& [screen, query] : screens) {
        SCOPED_TRACE(screen);
        EXPECT_THAT(widthsLacking(screen, query), testing::IsEmpty());
    }
}

} // namespace
} // namespace example
