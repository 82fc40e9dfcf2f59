/*
 * Offers ingredient tags that match the typed text and adds the tapped one to the shopper's
 * preferences. Two models take part: the page's own search model turns text into suggestions, and
 * the shared preferences model receives the chosen tag. The text and the pressed flag are kept in
 * the view's state.
 */
#include "TavloiOSSDK/Preferences/PreferencesSearch.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Preferences/Preferences.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesSearchVM.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesVM.h"

namespace tavlo {
namespace {

// The tag is added before the host is told to close, so the preferences command has been sent by
// the time the host leaves this page.
void addIngredientTag(
    const PreferencesVM& preferences, const Ref<TavlocoreTag>& tag, const PreferencesSearchActions& actions) {
    preferences.preferencesViewModelInstance->addIngredientPreferenceTag(tag);
    callIfSet(actions.onClosed);
}

} // namespace

PreferencesSearch::PreferencesSearch(
    Shared<const PreferencesSearchProtocol> params, BaseViewsProtocol baseViews)
    : params_(std::move(params))
    , baseViews_(std::move(baseViews))
    , preferencesSearchVM_(std::make_shared<PreferencesSearchVM>())
    , preferencesVM_(sharedPreferencesModel()) {}

View PreferencesSearch::body(Context& context) const {
    const auto searchString = context.state(std::string());
    const auto buttonPressed = context.state(false);
    const auto model = context.observe(preferencesSearchVM_);

    const auto search = [model](const std::string& text) { model->searchSearch(text); };
    // Each change of the text starts a search, which leaves the field's apply action with nothing
    // to do.
    const auto field = params_->search.content({.searchText = searchString, .onApply = [] {}})
        | onChange(searchString.get(), search);
    // The idle view is a bare spacer, so neither the loading nor the empty view stands in when
    // there is no search to report on.
    const UIStateWrapperView proposal{
        .uiState = fieldOf(model->state.get(), &TavlocorePreferencesSearchContractState::searchProposal),
        .loadingView = baseViews_.loading.content({}) | fullSize(),
        .emptyView = baseViews_.empty.content({}),
        .successView = suggestions(buttonPressed),
        .idle = VStack(Spacer(0)),
    };
    return overBackground(baseViews_.background, VStack(field, proposal | fullSize())) | runsWhileShown(model);
}

// All the rows share one flag, read once per build. After a tap on any tag, the next build shows
// every button as pressed, not just the tapped one.
View PreferencesSearch::suggestions(const Binding<bool>& buttonPressed) const {
    const auto row = [params = params_, preferences = preferencesVM_, buttonPressed, isPressed = buttonPressed.get()](
                         const Ref<TavlocoreTag>& tag) {
        // The name is read through the attributes, so a tag without them gets an empty row.
        if (!tag->attributes) return EmptyView();
        const auto add = [params, preferences, buttonPressed, tag] {
            buttonPressed.set(true);
            addIngredientTag(*preferences, tag, params->actions);
        };
        return params->tagButton.content({
            .buttonText = tag->attributes->name,
            .buttonPressed = isPressed,
            .onButtonAction = add,
        });
    };
    const auto list = VStack({.alignment = leading},
        ForEach(withoutNulls(preferencesSearchVM_->tagsSuggestions.get()), &TavlocoreTag::id, row),
        Spacer(0));
    // The two paddings add up: the bottom gets 50 plus the small padding, the other sides the
    // small padding alone.
    return list | padding(Edge::bottom, 50) | padding(dimension().sPadding);
}

} // namespace tavlo
