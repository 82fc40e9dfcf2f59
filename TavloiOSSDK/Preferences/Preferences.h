#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/Preferences/PreferencesSlots.h"

namespace tavlo {

class PreferencesVM;

/// The one model of the shopper's preferences, made on first use, which the catalog's toolbars read as well.
TAVLO_API std::shared_ptr<PreferencesVM> sharedPreferencesModel();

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
    /// Not null. The page observes it and sends it every command, but neither starts nor stops it.
    std::shared_ptr<PreferencesVM> preferencesViewModel = sharedPreferencesModel();

    View body(Context& context) const;
};

} // namespace tavlo
