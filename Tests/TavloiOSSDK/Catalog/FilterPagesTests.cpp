/*
 * Drives the filter page and the catalog search page off screen and checks what reaches the core
 * and the host, and in which order. Spies take the place of the templates and record the
 * parameters of each drawing, so a test plays the user by calling the callbacks in the last
 * record. The core's calls and the host's notes land in one script, and takeCalls hands over what
 * came since it was last asked.
 */
#include "TavloUIiOSSDK/Parameters/Catalog/CatalogSearchParameters.h"
#include "TavloUIiOSSDK/Parameters/Catalog/FiltersParameters.h"
#include "Tests/Support/KitTest.h"
#include "Tests/Support/Spy.h"

namespace tavlo {
namespace {

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;

// The comma operator runs silenceAll first and yields the new instance. Members are built in order
// and destroyed in reverse, so the filter outlives the host that draws it.
class FilterPages : public KitTest {
protected:
    // The core is silenced before the filter is made.
    Shared<TavlocoreFilterInstance> filter =
        (script.silenceAll(), share<TavlocoreFilterInstance>(TavlocoreFilterInstanceType::catalog));
    OffscreenHost host;
};

TEST_F(FilterPages, OptionsGoToTheCoreAtOnceAndApplyOnlyTellsTheHost) {
    const Spy<FiltersHeaderParameters> header("header");
    const Spy<FiltersSectionParameters> section("section");
    const Spy<FiltersCTAParameters> callToAction("callToAction");
    const auto params = share<FiltersParameters>(FiltersActions{.onClosed = noting("closed")},
        FiltersViewOptions{header, callToAction, section, SpyBaseViews().background});
    host.show(Filters({params, filter, "Difficulty", "Cost", "Time"}));
    EXPECT_THAT(host.texts(), ElementsAre("background", "header", "section", "section", "section", "callToAction"));
    // Nothing has come from the core yet, but all three sections are drawn and the count is 0.
    EXPECT_EQ(callToAction.last().numberOfRecipes, 0);

    // The state carries 7 results and one filter each for time, difficulty and cost; only "easy"
    // is already selected.
    filter->viewModel->uiState.send({{7, {{"short"}}, {{"easy", "Easy", true}}, {{"low"}}}});
    host.flush();
    EXPECT_EQ(callToAction.last().numberOfRecipes, 7);
    std::vector<std::pair<std::string, TypeOfInput>> sections;
    // The last three records are the newest drawing, from top to bottom. They are copied because a
    // selection may cause another drawing, which would add records during the loop.
    for (const auto& drawn : std::vector(section.records().end() - 3, section.records().end())) {
        sections.emplace_back(drawn.title, drawn.typeOfInput);
        drawn.onFilterSelected(drawn.filters.at(0));
    }
    using enum TypeOfInput;
    using testing::Pair;
    // The sections come as time, difficulty, cost, although the titles are passed as difficulty,
    // cost, time. Only difficulty is a checkbox.
    EXPECT_THAT(sections,
        ElementsAre(Pair("Time", radioButton), Pair("Difficulty", checkbox), Pair("Cost", radioButton)));
    // The flag is the opposite of the present selection: "easy" was on and is sent as 0, the other
    // two were off and are sent as 1.
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("Filter.OnTimeFilterChanged(short, 1)", "Filter.OnDifficultyChanged(easy, 0)",
            "Filter.OnCostFilterChanged(low, 1)"));

    EXPECT_NO_THROW(callToAction.last().onApply());
    // The drawn button keeps working with the shared parameters, so an action set after the
    // drawing is found without showing the page again.
    params->actions.onApplied = noting("applied");
    callToAction.last().onApply();
    callToAction.last().onClear();
    header.last().onCloseFilters();
    host.show({});
    // Applying leaves no call to the core here, because each selection was already sent. Removing
    // the page adds no second "closed".
    EXPECT_THAT(script.takeCalls(), ElementsAre("applied", "Filter.clear", "closed"));
}

TEST_F(FilterPages, TheSearchSendsEachEditAndAppliesBeforeItTellsTheHost) {
    const Spy<SearchParameters> search;
    filter->viewModel->uiState.send({{.searchString = "earlier"}});
    const auto params = share<CatalogSearchParameters>(
        CatalogSearchActions{noting("applied")}, CatalogSearchViewOptions{search});
    host.show(CatalogSearch({params, SpyBaseViews(), filter}));
    // The field starts empty and does not take over the core's "earlier", and opening the page
    // sends nothing.
    EXPECT_EQ(search.last().searchText.get(), "");
    EXPECT_THAT(script.takeCalls(), IsEmpty());

    // The last value is empty, so deleting the whole text must reach the core like any other edit.
    // The record is fetched anew each time because a flush may have drawn again.
    for (const auto* text : {"p", "pa", ""}) {
        search.last().searchText.set(text);
        host.flush();
    }
    search.last().onApply();
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("Filter.setSearchStringSearchString(p)", "Filter.setSearchStringSearchString(pa)",
            "Filter.setSearchStringSearchString()", "Filter.applyFilter", "applied"));

    // Only the growth of the record count matters: a new state must redraw the template, even
    // though the text is unchanged.
    const auto drawings = search.records().size();
    filter->viewModel->uiState.send({{.numberOfResult = 3}});
    host.flush();
    EXPECT_GT(search.records().size(), drawings) << "A template may show what the filter finds.";
}

} // namespace
} // namespace tavlo
