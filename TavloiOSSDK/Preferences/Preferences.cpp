#include "TavloiOSSDK/Preferences/Preferences.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/PreferencesVM.h"
#include "tavlocore/Saturated.h"

namespace tavlo {
namespace {

using CoreModel = TavlocoreSingletonPreferencesViewModel;

CoreModel& core() {
    return *PreferencesVM::shared()->preferencesViewModelInstance;
}

void changeGuests(std::int64_t guests) {
    core().changeGlobalGuestNumberOfGuest(saturated(guests));
}

void togglePreference(const std::string& tagId) {
    core().togglePreferenceTagIdToToggle(tagId);
}

Action callThenClose(void (CoreModel::*command)(), const Shared<const PreferencesParametersProtocol>& params) {
    return [command, params] {
        (core().*command)();
        callIfSet(params->actions.onClosed);
    };
}

struct Sections {
    Shared<const PreferencesParametersProtocol> params;
    GeometryProxy geometry;

    View body(Context& context) const {
        const auto dietExpanded = context.state(true);
        const auto ingredientExpanded = context.state(true);
        const auto equipmentExpanded = context.state(true);
        const auto model = context.observe(PreferencesVM::shared());

        const auto sections = VStack({.alignment = leading},
            params->guestSection.content({
                .guests = binding(model, &PreferencesVM::guests),
                .onGuestChanged = changeGuests,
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

View successContent(const Shared<const PreferencesParametersProtocol>& params, const PreferencesVM& model) {
    return VStack({.spacing = 0},
        GeometryReader([params](const GeometryProxy& geometry) { return ScrollView(Sections{params, geometry}); }),
        params->footer.content({
            .recipesFound = fieldOf(model.state.get(), &TavlocorePreferencesContractState::recipesFound),
            .onApplied = callThenClose(&CoreModel::applyPreferences, params),
            .onClosed = callThenClose(&CoreModel::clearPreferences, params),
        }));
}

} // namespace

View Preferences::body(Context& context) const {
    const auto model = context.observe(PreferencesVM::shared());
    const UIStateWrapperView content{
        .uiState = fieldOf(model->state.get(), &TavlocorePreferencesContractState::basicState),
        .loadingView = baseViews.loading.content({}) | fullSize(),
        .emptyView = baseViews.empty.content({}) | fullSize(),
        .successView = successContent(params, *model),
    };
    return overBackground(baseViews.background, content | fullSize());
}

} // namespace tavlo
