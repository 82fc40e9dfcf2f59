/*
 * Passes the core's search state and its proposed tags on to published fields.
 */
#include "TavloiOSSDK/ViewModels/Internal/PreferencesSearchVM.h"

namespace tavlo {

PreferencesSearchVM::PreferencesSearchVM() {
    mirror<PreferencesSearchVM>(uiState, &PreferencesSearchVM::receive);
}

void PreferencesSearchVM::receive(const auto& value) {
    // An absent state is ignored, so the last suggestions stay.
    if (!value) return;
    state = value;
    takeData(value->searchProposal, tagsSuggestions);
}

} // namespace tavlo
