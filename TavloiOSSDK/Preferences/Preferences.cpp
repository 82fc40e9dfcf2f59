/*
 * Lays out the sections for guests, diets, ingredients and equipment in a scroll area, with a
 * footer beneath it. All of them read from one shared model, and edits travel the other way, as
 * commands to the core instance that the model holds. The page and its sections each observe the
 * model. The footer's two actions send a last command and then tell the host that the page is
 * done.
 */
#include "TavloiOSSDK/Preferences/Preferences.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesVM.h"
#include "tavlocore/Saturated.h"

namespace tavlo {
namespace {

using CoreModel = TavlocoreSingletonPreferencesViewModel;
using Model = std::shared_ptr<PreferencesVM>;

// The closure holds the core instance itself, not the view model around it. The same goes for the
// two functions that follow.
auto changesGuests(const Model& model) {
    return [core = model->preferencesViewModelInstance](std::int64_t guests) {
        core->changeGlobalGuestNumberOfGuest(saturated(guests));
    };
}

auto togglesPreference(const Model& model) {
    return [core = model->preferencesViewModelInstance](const std::string& tagId) {
        core->togglePreferenceTagIdToToggle(tagId);
    };
}

// Makes an action from any core command that takes no arguments. The command runs before the
// host's callback, so a host that closes the page there does so after the core has been told to
// apply or clear.
Action callThenClose(
    const Model& model, void (CoreModel::*command)(), const Shared<const PreferencesParametersProtocol>& params) {
    return [core = model->preferencesViewModelInstance, command, params] {
        ((*core).*command)();
        callIfSet(params->actions.onClosed);
    };
}

// A view of its own, so the expansion flags belong to the scrolled content, and the geometry
// measured around it can be passed in.
struct Sections {
    Shared<const PreferencesParametersProtocol> params;
    Model preferencesViewModel;
    GeometryProxy geometry;

    View body(Context& context) const {
        // Each section has its own flag and starts open. The template gets the flag as a binding,
        // so it can fold its section without touching the others.
        const auto dietExpanded = context.state(true);
        const auto ingredientExpanded = context.state(true);
        const auto equipmentExpanded = context.state(true);
        const auto model = context.observe(preferencesViewModel);
        // One closure serves diets, ingredients and equipment alike, since the core is given just
        // the tag's id and not the section it came from.
        const auto togglePreference = togglesPreference(preferencesViewModel);

        const auto sections = VStack({.alignment = leading},
            params->guestSection.content({
                .guests = binding(model, &PreferencesVM::guests),
                .onGuestChanged = changesGuests(preferencesViewModel),
            }),
            params->dietSection.content({
                .dietsTag = withoutNulls(model->diets),
                .isExpanded = dietExpanded,
                .typeOfInput = TypeOfInput::checkbox,
                .onTogglePreference = togglePreference,
            }),
            params->ingredientsSection.content({
                .ingredientsTag = withoutNulls(model->ingredients),
                .geometry = geometry,
                .isExpanded = ingredientExpanded,
                .onTogglePreference = togglePreference,
                .onGoToSearch = orNothing(params->actions.onGoToSearch),
            }),
            params->equipmentSection.content({
                .equipmentsTag = withoutNulls(model->equipments),
                .isExpanded = equipmentExpanded,
                .typeOfInput = TypeOfInput::checkbox,
                .onTogglePreference = togglePreference,
            }));
        return sections | padding(dimension().sPadding);
    }
};

// The reader wraps the scroll view alone, so the geometry that reaches the ingredients section
// leaves out the footer. The footer stays in place while the sections scroll.
View successContent(const Shared<const PreferencesParametersProtocol>& params, const Model& model) {
    const auto sections = [params, model](const GeometryProxy& geometry) {
        return ScrollView(Sections{params, model, geometry});
    };
    return VStack({.spacing = 0},
        GeometryReader(sections),
        params->footer.content({
            .recipesFound = fieldOf(model->state.get(), &TavlocorePreferencesContractState::recipesFound),
            .onApplied = callThenClose(model, &CoreModel::applyPreferences, params),
            .onClosed = callThenClose(model, &CoreModel::clearPreferences, params),
        }));
}

} // namespace

std::shared_ptr<PreferencesVM> sharedPreferencesModel() {
    return PreferencesVM::shared();
}

// The basic state picks the view. Loading and empty views are stretched to the full size, as is
// the whole content, so the background isn't left around a small view.
View Preferences::body(Context& context) const {
    const auto model = context.observe(preferencesViewModel);
    const UIStateWrapperView content{
        .uiState = fieldOf(model->state.get(), &TavlocorePreferencesContractState::basicState),
        .loadingView = baseViews.loading.content({}) | fullSize(),
        .emptyView = baseViews.empty.content({}) | fullSize(),
        .successView = successContent(params, preferencesViewModel),
    };
    return overBackground(baseViews.background, content | fullSize());
}

} // namespace tavlo
