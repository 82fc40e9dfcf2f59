#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/Preferences/PreferencesSlots.h"

namespace tavlo {

struct PreferencesActions {
    /// After the preferences have been applied or cleared.
    Callback<void()> onClosed{};
    /// Asks the host to show `PreferencesSearch`.
    Callback<void()> onGoToSearch{};
};

struct PreferencesSlots {
    TypeSafePreferencesGuest guestSection;
    TypeSafePreferencesDiet dietSection;
    TypeSafePreferencesIngredients ingredientsSection;
    TypeSafePreferencesEquipment equipmentSection;
    TypeSafePreferencesFooter footer;
};

struct PreferencesParametersProtocol : PreferencesSlots {
    PreferencesActions actions{};
};

/// The shopper's guests, diets, ingredients to avoid and equipment. They live in the core, and outlast the page.
struct TAVLO_API Preferences {
    Shared<const PreferencesParametersProtocol> params;
    BaseViewsProtocol baseViews;

    View body(Context& context) const;
};

} // namespace tavlo
