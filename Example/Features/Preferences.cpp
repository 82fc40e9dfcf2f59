/*
 * Builds the preferences page and the ingredient search that opens from it, filling some places
 * with templates of the app's own. Such a template is a small type whose `content` turns the
 * parameters it is handed into a view. What the shopper does goes back through those parameters:
 * the text field works on the search text, and the equipment list calls `onTogglePreference`. The
 * pages themselves only add navigation.
 */
#include "Example/Features/Preferences.h"

#include "Example/App/BaseViews.h"
#include "Platform/Views/TextField.h"
#include "TavloUIiOSSDK/Parameters/Preferences/PreferencesParameters.h"
#include "TavloUIiOSSDK/Parameters/Preferences/PreferencesSearchParameters.h"
#include "TavloUIiOSSDK/Templates/Preferences/PreferenceCheckList.h"
#include "TavloUIiOSSDK/Templates/Preferences/PreferencesTemplates.h"

namespace example {
namespace {

// Two templates of the app's own, since the ready-made search field and empty view speak of recipes.

struct IngredientField {
    // The field is given `params.searchText` itself, so what is typed reaches the search without a
    // callback here.
    View content(const SearchParameters& params) const {
        const auto row = HStack(
            tintedIcon(TavloIcons::search, TavloColor::grayText, 20),
            TextField("Find an ingredient", params.searchText) | frame({.height = 44}));
        return row | padding(Edge::horizontal, 12) | roundedBackground(TavloColor::lightBackground, 8) | padding(12);
    }
};

// Ignores its parameters, so the sentence is the same whatever was typed. It fills the room and
// keeps its text at the top, near the field.
struct NoIngredientFound {
    View content(const BaseEmptyParameters& /*params*/) const {
        return Text("No ingredient goes by that name.")
            | lirpFontStyle(fonts().bodyBigStyle)
            | foregroundColor(TavloColor::grayText)
            | padding(32)
            | fullSize(top);
    }
};

/// A kitchen holds few appliances: they stand in one open list rather than a section to unfold.
struct EquipmentList {
    View content(const PreferencesEquipmentParameters& params) const {
        // The list reports a whole tag, while the parameters want its id. A null entry, or one
        // without a tag inside, is ignored. The callback is copied, since a tap comes after
        // `content` has returned and `params` may be gone.
        const auto toggle = [onToggle = params.onTogglePreference](const Ref<TavlocoreCheckableTag>& tag) {
            if (tag && tag->tag) onToggle(tag->tag->id);
        };
        const TavloPreferencesListView list{
            .title = Localization::preferences().cookingEquipmentTitle().localised(),
            .subtitle = "What you have in your kitchen",
            .preferences = params.equipmentsTag,
            .onToggleTag = toggle,
        };
        return list | padding(Edge::horizontal, dimension().lPadding);
    }
};

Page ingredientSearchPage(const Navigator& navigator) {
    const auto params = share<PreferencesSearchParameters>(
        PreferencesSearchActions{.onClosed = navigator.closes()},
        PreferencesSearchViewOptions{.search = IngredientField(), .tagButton = TavloPreferencesSearchTag()});
    // The page does not scroll: on a small screen it must overflow at the bottom, and keep its field in sight.
    const auto page = PreferencesSearch(params, pageViews(NoIngredientFound()))
        | frame({.minHeight = 0, .maxHeight = infinity, .alignment = top});
    return {"Add an ingredient", page};
}

} // namespace

Page preferencesPage(const Navigator& navigator) {
    const auto params = share<PreferencesParameters>(
        PreferencesActions{.onClosed = navigator.closes(), .onGoToSearch = navigator.opens(ingredientSearchPage)},
        PreferencesViewOptions{
            .guestSection = TavloPreferencesGuest(),
            .dietSection = TavloPreferencesDiet(),
            .ingredientsSection = TavloPreferencesIngredients(),
            .equipmentSection = EquipmentList(),
            .footer = TavloPreferencesFooter(),
        });
    return {"Preferences", Preferences{.params = params, .baseViews = pageViews()}};
}

StartScreens preferencesScreens() {
    const auto openPreferences = [](Navigation& navigation) { navigation.top().present(preferencesPage); };
    // `top()` is asked for again after the presentation, so the search is pushed onto whatever is
    // on top by then. Presenting first also puts the preferences beneath it, where closing the
    // search leads back to.
    const auto openSearch = [=](Navigation& navigation) {
        openPreferences(navigation);
        navigation.top().push(ingredientSearchPage);
    };
    return {{"preferences", openPreferences}, {"preferences-search", openSearch}};
}

} // namespace example
