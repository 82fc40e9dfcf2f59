/*
 * Tests the preferences page and the ingredient search page against scripted core models. Both are
 * drawn offscreen with spy templates, and a state sent to the core's model shows up in the spies'
 * records after a flush. The two differ in who runs the core: the preferences page is handed a
 * model and neither starts nor stops it, while the search page registers listeners when shown and
 * disposes when removed.
 */
#include "TavloUIiOSSDK/Parameters/Preferences/PreferencesParameters.h"
#include "TavloUIiOSSDK/Parameters/Preferences/PreferencesSearchParameters.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesSearchVM.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesVM.h"
#include "Tests/Support/KitTest.h"

namespace tavlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PreferencesPageTest : public KitTest {
protected:
    PreferencesPageTest() { script.silenceAll(); }

    void answer(TavlocorePreferencesContractState state) {
        page.preferencesViewModel->preferencesViewModelInstance->uiState.send(std::move(state));
        host.flush();
    }

    std::tuple<bool, bool, bool> expansions() const {
        return {diet.last().isExpanded.get(), tastes.last().isExpanded.get(), equipment.last().isExpanded.get()};
    }

    OffscreenHost host;
    Spy<PreferencesGuestParameters> guests{"guests"};
    Spy<PreferencesDietParameters> diet{"diet"};
    Spy<PreferencesIngredientsParameters> tastes{"tastes"};
    Spy<PreferencesEquipmentParameters> equipment{"equipment"};
    Spy<PreferencesFooterParameters> footer{"footer"};
    // Members are initialised in the order they are declared, so the spies must stay above this
    // line and the page below it. Tests also reach into these shared parameters to change the
    // actions.
    const Shared<ui::PreferencesParameters> params = share<ui::PreferencesParameters>(
        PreferencesActions{.onClosed = noting("closed"), .onGoToSearch = noting("search")},
        ui::PreferencesViewOptions{guests, diet, tastes, equipment, footer});
    const Preferences page{
        .params = params, .baseViews = SpyBaseViews(), .preferencesViewModel = std::make_shared<PreferencesVM>()};
    const TavlocorePreferencesContractState loaded{
        .basicState = successWith(TavlocorePreferencesContent{}),
        .recipesFound = 7,
        .diets = {makeRef(TavlocoreCheckableTag{})},
        .ingredients = {makeRef(TavlocoreCheckableTag{})},
        .equipments = {makeRef(TavlocoreCheckableTag{})},
        .guests = 3,
    };
};

TEST_F(PreferencesPageTest, ShowsWhatTheStateCallsForAndNeverStartsOrStopsTheCore) {
    // The page waits with the loading view and gives up within five seconds, showing the empty
    // view. An answer that comes later still replaces it.
    page.preferencesViewModel->state = std::nullopt;
    host.show(page);
    EXPECT_THAT(host.texts(), ElementsAre("background", "loading"));
    host.advance(Seconds(5));
    EXPECT_THAT(host.texts(), ElementsAre("background", "empty"));
    answer({.basicState = TavlocoreBasicUiStateError{}});
    EXPECT_THAT(host.texts(), ElementsAre("background"));

    answer(loaded);
    EXPECT_THAT(host.texts(), ElementsAre("background", "guests", "diet", "tastes", "equipment", "footer"));
    EXPECT_EQ(guests.last().guests.get(), 3);
    EXPECT_EQ(diet.last().dietsTag, loaded.diets);
    EXPECT_EQ(tastes.last().ingredientsTag, loaded.ingredients);
    EXPECT_EQ(equipment.last().equipmentsTag, loaded.equipments);
    EXPECT_EQ(footer.last().recipesFound, 7);
    // The size handed to the section is the area above the footer: 390 wide and as high as the
    // footer's top edge lies from the top.
    EXPECT_EQ(tastes.last().geometry.size, (Size{390, host.frame("footer").origin.y}));
    host.show({});
    EXPECT_THAT(script.takeCalls(), IsEmpty());
}

TEST_F(PreferencesPageTest, SendsEachCommandAndClosesAfterApplyAndClear) {
    host.show(page);
    answer(loaded);
    // Five billion exceeds a 32-bit count, so the core gets the largest one, 2147483647.
    guests.last().onGuestChanged(5'000'000'000);
    diet.last().onTogglePreference("a");
    tastes.last().onTogglePreference("b");
    equipment.last().onTogglePreference("c");
    tastes.last().onGoToSearch();
    // Applying closes the page by itself, and closing clears the preferences first, so closed
    // appears twice below, each time after its core call.
    footer.last().onApplied();
    footer.last().onClosed();
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("Preferences.changeGlobalGuestNumberOfGuest(2147483647)",
            "Preferences.togglePreferenceTagIdToToggle(a)", "Preferences.togglePreferenceTagIdToToggle(b)",
            "Preferences.togglePreferenceTagIdToToggle(c)", "search", "Preferences.applyPreferences", "closed",
            "Preferences.clearPreferences", "closed"));
}

TEST_F(PreferencesPageTest, CallbacksMayBeLeftUnsetOrSetLater) {
    params->actions = {};
    host.show(page);
    answer(loaded);
    tastes.last().onGoToSearch();
    footer.last().onApplied();
    // Set after the page was drawn and without a redraw, so the callback has to look its action up
    // when it is called. The earlier onApplied reached the core although there was nothing to
    // close with.
    params->actions.onClosed = noting("closed");
    footer.last().onClosed();
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("Preferences.applyPreferences", "Preferences.clearPreferences", "closed"));
}

TEST_F(PreferencesPageTest, ASectionStaysCollapsedUntilThePageIsShownAnew) {
    host.show(page);
    answer(loaded);
    tastes.last().isExpanded.set(false);
    // A fresh answer must not open the section again; only removing the page resets it.
    answer(loaded);
    EXPECT_EQ(expansions(), std::tuple(true, false, true));
    host.show({});
    // No new answer is needed here, since the fixture's model outlives the view and keeps its
    // state.
    host.show(page);
    EXPECT_EQ(expansions(), std::tuple(true, true, true));
}

class PreferencesSearchTest : public KitTest {
protected:
    PreferencesSearchTest() {
        script.silenceAll();
        const auto params = share<ui::PreferencesSearchParameters>(
            PreferencesSearchActions{noting("closed")}, ui::PreferencesSearchViewOptions{field, suggestion});
        host.show(PreferencesSearch(params, SpyBaseViews()));
    }

    void propose(TavlocoreBasicUiState<List<TavlocoreTag>> proposal) {
        script.model<PreferencesSearchVM>().uiState.send({{std::move(proposal)}});
        host.flush();
    }

    OffscreenHost host;
    Spy<SearchParameters> field{"field"};
    Spy<BaseButtonParameters> suggestion{"suggestion"};
};

TEST_F(PreferencesSearchTest, SearchesAtEveryChangeOfTheText) {
    // Text is sent as typed: the trailing space stays, and an empty text searches too. Applying
    // the field adds no search.
    for (const auto* text : {"l", "le ", ""}) {
        field.last().searchText.set(text);
        host.flush();
    }
    field.last().onApply();
    host.show({});
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("PreferencesSearch.registerListeners", "PreferencesSearch.searchSearch(l)",
            "PreferencesSearch.searchSearch(le )", "PreferencesSearch.searchSearch()", "PreferencesSearch.dispose"));
}

TEST_F(PreferencesSearchTest, ListsTheNamedSuggestionsAndAddsTheOneTapped) {
    EXPECT_THAT(host.texts(), ElementsAre("background", "field", "loading"));
    propose(TavlocoreBasicUiStateIdle{});
    EXPECT_THAT(host.texts(), ElementsAre("background", "field"));
    EXPECT_EQ(host.frame("field").origin.y, 0);
    // The tag x has no attributes and so no name to show, which leaves one suggestion for two
    // tags.
    propose(successWith(List<TavlocoreTag>{makeRef(TavlocoreTag{"x"}), makeRef(TavlocoreTag{"7", {{"leek"}}})}));
    EXPECT_THAT(host.texts(), ElementsAre("background", "field", "suggestion"));
    EXPECT_DOUBLE_EQ(host.frame("suggestion").origin.y, host.frame("field").maxY() + 12);
    EXPECT_EQ(suggestion.last().buttonText, "leek");
    EXPECT_FALSE(suggestion.last().buttonPressed);

    script.takeCalls();
    suggestion.last().onButtonAction();
    host.flush();
    // The tag goes to the preferences model, not to the search model, before the page closes.
    EXPECT_THAT(script.takeCalls(), ElementsAre("Preferences.addIngredientPreferenceTag(7)", "closed"));
    EXPECT_TRUE(suggestion.last().buttonPressed);

    propose(TavlocoreBasicUiStateEmpty{});
    EXPECT_THAT(host.texts(), ElementsAre("background", "field", "empty"));
}

} // namespace
} // namespace tavlo
