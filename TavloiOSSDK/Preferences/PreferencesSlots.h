#pragma once

#include "Platform/Observation/Binding.h"
#include "Platform/Views/GeometryReader.h"
#include "TavloiOSSDK/Catalog/TypeOfInput.h"
#include "TavloiOSSDK/Kit/Slot.h"
#include "tavlocore/Records/Tag.h"
#include "tavlocore/Ref.h"

namespace tavlo {

struct PreferencesGuestParameters {
    /// Writing it changes only what is shown, until the core's next state.
    Binding<std::int64_t> guests;
    std::function<void(std::int64_t)> onGuestChanged{};
};
template <class T>
concept PreferencesGuestProtocol = Template<T, PreferencesGuestParameters>;
using TypeSafePreferencesGuest = Slot<PreferencesGuestParameters>;

struct PreferencesDietParameters {
    List<TavlocoreCheckableTag> dietsTag{};
    Binding<bool> isExpanded;
    TypeOfInput typeOfInput = TypeOfInput::checkbox;
    std::function<void(const std::string& tagId)> onTogglePreference{};
};
template <class T>
concept PreferencesDietProtocol = Template<T, PreferencesDietParameters>;
using TypeSafePreferencesDiet = Slot<PreferencesDietParameters>;

struct PreferencesIngredientsParameters {
    List<TavlocoreCheckableTag> ingredientsTag{};
    /// Of the page's scrolling area.
    GeometryProxy geometry{};
    Binding<bool> isExpanded;
    std::function<void(const std::string& tagId)> onTogglePreference{};
    Action onGoToSearch{};
};
template <class T>
concept PreferencesIngredientsProtocol = Template<T, PreferencesIngredientsParameters>;
using TypeSafePreferencesIngredients = Slot<PreferencesIngredientsParameters>;

struct PreferencesEquipmentParameters {
    List<TavlocoreCheckableTag> equipmentsTag{};
    Binding<bool> isExpanded;
    TypeOfInput typeOfInput = TypeOfInput::checkbox;
    std::function<void(const std::string& tagId)> onTogglePreference{};
};
template <class T>
concept PreferencesEquipmentProtocol = Template<T, PreferencesEquipmentParameters>;
using TypeSafePreferencesEquipment = Slot<PreferencesEquipmentParameters>;

struct PreferencesFooterParameters {
    /// How many recipes suit the preferences as they are being edited.
    std::optional<std::int64_t> recipesFound{};
    /// Applies the preferences, and closes the page.
    Action onApplied{};
    /// Clears the preferences, and closes the page.
    Action onClosed{};
};
template <class T>
concept PreferencesFooterProtocol = Template<T, PreferencesFooterParameters>;
using TypeSafePreferencesFooter = Slot<PreferencesFooterParameters>;

} // namespace tavlo
