/*
 * Shows the recipe picker for one slot of the meal plan and checks how it searches, pages, filters
 * and hands over a pick. Tests play the model by publishing lists of recipes, and play the shopper
 * through the search spy, the plain cards and drags on the host. Model calls and host actions are
 * noted in one script, so their relative order can be checked. The filters outlive the page in one
 * case, when it was left after opening the filters page.
 */
#include "TavloiOSSDK/MealPlanner/MealPlannerRecipePicker.h"
#include "Tests/Support/KitTest.h"
#include "Tests/Support/Spy.h"
#include "tavlocore/ViewModels/MealPlannerReplaceRecipePageViewModel.h"

namespace tavlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Picker = TavlocoreMealPlannerReplaceRecipePageViewModel;

/// Shows its recipe's id, which picks it.
struct PlainCard {
    View content(const CatalogRecipeCardParameters& params) const {
        return Button([params] { params.onAddToBasket(params.recipe->id); }, Text(params.recipe->id))
            | fixedFrame(params.recipeCardDimensions);
    }
};

struct BlankCard {
    View content(const RecipeCardLoadingParameters& params) const {
        return Color::white | fixedFrame(params.recipeCardDimensions);
    }
};

class MealPlannerRecipePickerTest : public KitTest {
protected:
    MealPlannerRecipePickerTest() {
        EXPECT_TRUE(loadCatalogue(TAVLO_TESTS_DIR "/Support/catalogue.json"));
        // The picker's model is the one silenced here; the filter model's calls are still
        // recorded, and calls() asks for both.
        script.silence<Picker>();
        const MealPlannerRecipePickerParametersProtocol params{
            {.search = search, .noResults = noResults, .recipeCard = PlainCard(), .recipeCardLoading = BlankCard()},
            {
                .onSelectRecipeForMealPlanner = noting("done"),
                .onOpenFiltersOptions = [this](const auto& /*filter*/) { script.note("filters"); },
            },
        };
        // One column of cards 700 high keeps the end of a list of four well below the first
        // screen. The index 2 comes back in the call that adds the picked recipe.
        page = MealPlannerRecipePicker({
            .params = share<MealPlannerRecipePickerParametersProtocol>(params),
            .baseViews = SpyBaseViews(),
            .gridConfig = {1, {0, 0}, {300, 700}, false},
            .indexOfReplacedRecipe = 2,
        });
        host.show(page | covered(false));
    }

    void publish(const std::vector<std::string>& ids) {
        List<TavlocoreRecipe> recipes;
        for (const auto& id : ids) recipes.push_back(makeRef(TavlocoreRecipe{.id = id}));
        script.model<Picker>().uiState.send({{.recipes = successOrEmpty(std::move(recipes))}});
        host.flush();
    }

    void leaveAndReturn() {
        host.show(page | covered(true));
        host.show(page | covered(false));
    }

    /// Without the picker's kind.
    std::vector<std::string> calls() {
        host.flush();
        auto taken = script.takeCallsTo<Picker, TavlocoreFilterViewModel>();
        for (auto& call : taken) {
            // The extra 1 takes the dot after the kind. Filter calls keep their prefix, which
            // tells them apart in the expectations.
            if (call.starts_with(Picker::kind)) call.erase(0, Picker::kind.size() + 1);
        }
        return taken;
    }

    Spy<SearchParameters> search{"search"};
    Spy<CatalogRecipesListNoResultsParameters> noResults{"no results"};
    View page;
    OffscreenHost host;
};

TEST_F(MealPlannerRecipePickerTest, KeepsItsFiltersOnlyForTheFiltersPage) {
    publish({"soup", "stew", "pasta", "omelette"});
    EXPECT_THAT(calls(), ElementsAre("registerListeners"));

    // Opening the filters marks the coming departure as a visit to the filters page, so no
    // Filter.clear precedes the dispose. On return the page starts its search again and the old
    // recipes are gone.
    search.last().onApply();
    leaveAndReturn();
    EXPECT_THAT(calls(), ElementsAre("filters", "dispose", "registerListeners", "doInitPage"));
    EXPECT_FALSE(host.shows("soup"));

    publish({"stew", "soup", "pasta", "omelette"});
    // The mark lasts for one departure: leaving again without opening the filters clears them, and
    // the list stays as it was.
    leaveAndReturn();
    EXPECT_THAT(calls(), ElementsAre("Filter.clear", "dispose", "registerListeners"));
    EXPECT_TRUE(host.shows("stew"));
}

TEST_F(MealPlannerRecipePickerTest, EachEditEmptiesTheListAndSearches) {
    publish({"soup"});
    calls();
    // The trailing space shows that the text is passed on untrimmed.
    search.last().searchText.set("x ");
    EXPECT_THAT(calls(), ElementsAre("searchInput(x )"));
    EXPECT_THAT(host.texts(), ElementsAre("background", "search"));

    publish({});
    EXPECT_EQ(noResults.last().catalogContent, TavlocoreCatalogContent::wordSearch);
    EXPECT_EQ(noResults.last().searchText, "x ");

    search.last().searchText.set("");
    EXPECT_THAT(calls(), ElementsAre("searchInput()"));
    // What the empty list is blamed on follows the latest action: a typed word gives wordSearch, a
    // cleared field gives categoriesList, and opening the filters gives filterSearch.
    EXPECT_EQ(noResults.last().catalogContent, TavlocoreCatalogContent::categoriesList);

    search.last().onApply();
    noResults.last().onNoResultsRedirect();
    EXPECT_THAT(calls(), ElementsAre("filters", "done"));
    EXPECT_EQ(noResults.last().catalogContent, TavlocoreCatalogContent::filterSearch);
}

TEST_F(MealPlannerRecipePickerTest, OnlyTheLastCardAsksForMoreAndAPickGoesToTheSlot) {
    calls();
    publish({"soup", "stew", "pasta", "omelette"});
    EXPECT_THAT(calls(), IsEmpty());

    // The four cards are 2800 high in all, so it takes several drags to bring the last one into
    // view. Its appearance causes the single loadPage, however many cards passed before it.
    for (int drags = 0; drags < 4; ++drags) host.drag({200, 800}, {0, -600});
    host.tap("omelette");
    EXPECT_THAT(calls(), ElementsAre("loadPage", "addRecipeToMealPlannerRecipeId(omelette, 2)", "done"));

    host.show({});
    EXPECT_THAT(calls(), ElementsAre("Filter.clear", "dispose"));
}

} // namespace
} // namespace tavlo
