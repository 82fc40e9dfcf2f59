#pragma once

#include "TavloiOSSDK/Preferences/Preferences.h"

namespace tavlo::ui {

struct PreferencesViewOptions {
    TypeSafePreferencesGuest guestSection;
    TypeSafePreferencesDiet dietSection;
    TypeSafePreferencesIngredients ingredientsSection;
    TypeSafePreferencesEquipment equipmentSection;
    TypeSafePreferencesFooter footer;
};

struct PreferencesParameters : PreferencesParametersProtocol {
    PreferencesParameters(PreferencesActions actions, const PreferencesViewOptions& viewOptions)
        : PreferencesParametersProtocol{
              .guestSection = viewOptions.guestSection,
              .dietSection = viewOptions.dietSection,
              .ingredientsSection = viewOptions.ingredientsSection,
              .equipmentSection = viewOptions.equipmentSection,
              .footer = viewOptions.footer,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
