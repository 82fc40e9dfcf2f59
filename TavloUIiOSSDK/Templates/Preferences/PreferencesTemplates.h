#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/Preferences/PreferencesSlots.h"

namespace tavlo::ui {

/// A counter without bounds: it is for the core to refuse a number.
struct TAVLO_API TavloPreferencesGuest {
    View content(const PreferencesGuestParameters& params) const;
};

struct TAVLO_API TavloPreferencesDiet {
    View content(const PreferencesDietParameters& params) const;
};

/// The ingredients as chips, with a last one that leads to the search.
struct TAVLO_API TavloPreferencesIngredients {
    View content(const PreferencesIngredientsParameters& params) const;
};

struct TAVLO_API TavloPreferencesEquipment {
    View content(const PreferencesEquipmentParameters& params) const;
};

/// Apply and reset. It shows no count of recipes.
struct TAVLO_API TavloPreferencesFooter {
    View content(const PreferencesFooterParameters& params) const;
};

/// One suggestion of the ingredient search, as a full-width row.
struct TAVLO_API TavloPreferencesSearchTag {
    View content(const BaseButtonParameters& params) const;
};

} // namespace tavlo::ui
