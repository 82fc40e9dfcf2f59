/*
 * Sends hand-made states to the view models of a screen and checks that its buttons stay within a
 * window 320 wide. `offer` wraps a single recipe in the states of the list pages, and `host` then
 * settles the layout and measures it. The order matters: the core is silenced before a screen
 * starts, so that its own answers do not replace the states sent by hand, and frames are read
 * after `settle`.
 */
#include "Tests/Example/AppTest.h"
#include "tavlocore/CoreScript.h"
#include "tavlocore/ViewModels/CatalogViewModel.h"
#include "tavlocore/ViewModels/FavoritePageViewModel.h"
#include "tavlocore/ViewModels/FilterViewModel.h"
#include "tavlocore/ViewModels/RecipeCarouselViewModel.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

namespace example {
namespace {

/// The pages that list recipe cards, in their ready-made templates, over records that no catalogue would give.
class OddRecipes : public AppTest {
protected:
    /// Makes it the one recipe of every list, among null records.
    void offer(const Ref<TavlocoreRecipe>& recipe, const std::string& heading) {
        const List<TavlocoreRecipe> recipes{nullptr, recipe, nullptr};
        // The usable package stands beside a null one and one with no fields set. Its heading is
        // passed again below with the category content.
        const List<TavlocorePackage> packages{
            makeRef(TavlocorePackage{"odd", {{heading}}, {{.recipes = {{recipes}}}}, heading}),
            nullptr,
            makeRef(TavlocorePackage{}),
        };
        // All five kinds of model are sent a state, so the caller need not know which of them the
        // open screen uses.
        sendToAll<TavlocoreCatalogViewModel>(
            TavlocoreCatalogContractState{successWith(packages), TavlocoreCatalogContent::category, heading, heading});
        sendToAll<TavlocoreRecipesPageViewModel>(TavlocoreRecipesPageContractState{successWith(recipes)});
        sendToAll<TavlocoreFavoritePageViewModel>(TavlocoreFavoritePageContractState{successWith(recipes)});
        sendToAll<TavlocoreRecipeCarouselViewModel>(TavlocoreRecipeCarouselContractState{successWith(recipes)});
        sendToAll<TavlocoreRecipeViewModel>(TavlocoreRecipeContractState{.recipeState = successWith(recipe)});
    }

    CoreScript script;
};

// A null `sponsor` gives a list that holds one null record, not an empty list.
TavlocoreRecipe sponsoredRecipe(const std::string& title, const std::string& picture, Ref<TavlocoreSponsor> sponsor) {
    return {
        .id = "odd",
        .attributes = {{.title = title, .mediaUrl = picture}},
        .relationships = {{.sponsors = {{{std::move(sponsor)}}}}},
        .isSponsored = true,
    };
}

TEST_F(OddRecipes, EveryListShowsTheirCardsWithinItsWidthAndComesToRest) {
    // This is a well-formed address that leads to no picture, unlike "no address" below, which is
    // not an address at all.
    const std::string lost = "file:///nowhere/picture.png";
    const auto withLostLogo = makeRef(TavlocoreSponsor{.attributes = {{.logoUrl = lost}}});
    // The first case has no attributes or relationships, the second a title of 3000 letters
    // without a space to wrap at, and the third mixes writing directions and holds printf
    // conversions.
    const struct {
        const char* name;
        TavlocoreRecipe recipe;
    } cases[] = {
        {"bare", {.isSponsored = true}},
        {"long", sponsoredRecipe(std::string(3000, 'W'), "no address", nullptr)},
        {"foreign", sponsoredRecipe("كسكس بالخضار 親子丼 🍲 %s %n", lost, withLostLogo)},
        {"unnamed sponsor", sponsoredRecipe("", "", makeRef(TavlocoreSponsor{}))},
    };
    script.silenceAll();
    host.resize({320, 844}, 1);
    for (const auto* screen : {"catalog", "results", "favorites", "components"}) {
        for (const auto& example : cases) {
            SCOPED_TRACE(std::string(screen) + ", " + example.name);
            // Takes the last case's page away first, so that its buttons are not the ones
            // measured.
            host.show({});
            start(screen);
            // The bare recipe has no attributes to read a title from, hence the empty heading.
            offer(makeRef(example.recipe), example.recipe.attributes ? example.recipe.attributes->title : "");
            EXPECT_TRUE(host.settle());
            const auto button = host.frame(imageNamed("tavloBasket").near("per person"));
            EXPECT_GT(button.minX(), 0);
            EXPECT_LT(button.maxX(), 320);
        }
    }
}

TEST_F(OddRecipes, TheFiltersKeepTheirButtonsWithinTheirWidth) {
    // The last two options share an id, and the first has neither id nor label.
    const std::vector<TavlocoreCatalogFilterOptions> options{
        {"", ""},
        {"long", std::string(3000, 'W'), true},
        {"long", "كسكس بالخضار 親子丼 🍲 %s %n"},
    };
    script.silenceAll();
    host.resize({320, 568}, 1);
    start("filters");
    // The counts go from below zero to 2147483647, the largest that 32 signed bits hold.
    for (const auto count : {-1, 0, 1, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(count);
        sendToAll<TavlocoreFilterViewModel>(TavlocoreFilterContractState{count, options, options, options});
        EXPECT_TRUE(host.settle());
        // The same list fills three groups, so the long label must be found three times.
        EXPECT_EQ(host.count(options[1].uiLabel), 3);
        for (const auto& button : {Query("Clear filters"), textContaining("Show ")}) {
            const auto frame = host.frame(button);
            EXPECT_GE(frame.minX(), 0) << button.pattern;
            EXPECT_LE(frame.maxX(), 320) << button.pattern;
        }
    }
}

} // namespace
} // namespace example
