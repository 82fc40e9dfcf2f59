/*
 * Supplies the parts of a preferences screen: guests, three collapsible sections, a footer and a
 * text row that acts as a button. Diets and equipment fill their sections with options(),
 * ingredients with wrapping chips. No template here keeps state: counts, checked flags and
 * expansion come from the parameters. Toggled tags are reported by id, not as objects.
 */
#include "TavloUIiOSSDK/Templates/Preferences/PreferencesTemplates.h"

#include "TavloUIiOSSDK/Kit/Counters.h"
#include "TavloUIiOSSDK/Kit/Internal/ApplyOrClearCTA.h"
#include "TavloUIiOSSDK/Kit/Internal/RadioOrCheckButton.h"
#include "TavloUIiOSSDK/Kit/Internal/ToggleTitle.h"
#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/Preferences/Internal/CheckableTags.h"
#include "TavloUIiOSSDK/Templates/Preferences/PreferenceChips.h"

namespace tavlo::ui {
namespace {

// The caller builds the content in either state, and it is merely left out while the section is
// collapsed. The header's action holds a copy of the binding, since it outlives this call, and
// toggles it inside withAnimation so that the content comes and goes smoothly.
View collapsibleSection(const TavlocoreLocalisationKey& title, const Binding<bool>& isExpanded, const View& content) {
    const ToggleTitle header{
        .title = title.localised(),
        .isExpanded = isExpanded.get(),
        .toggleIsExpanded = [isExpanded] { withAnimation([&] { isExpanded.toggle(); }); },
    };
    return VStack(header, when(isExpanded.get(), content)) | padding(Edge::horizontal, dimension().mlPadding);
}

// One kind of row serves both input types, and typeOfInput only selects the button. Nothing here
// unchecks the other tags when one is chosen, so a single choice is up to the handler of
// onTogglePreference.
View options(const List<TavlocoreCheckableTag>& tags, TypeOfInput typeOfInput,
    const std::function<void(const std::string&)>& onTogglePreference) {
    return ForEach(tags, idOf, [typeOfInput, onTogglePreference](const Ref<TavlocoreCheckableTag>& tag) {
        return RadioOrCheckButton{
            .label = nameOf(tag),
            .isSelected = tag->isChecked,
            .typeOfButton = typeOfInput,
            .selectOption = [onTogglePreference, tag] { callIfSet(onTogglePreference, idOf(tag)); },
        };
    });
}

} // namespace

View TavloPreferencesGuest::content(const PreferencesGuestParameters& params) const {
    // The counter is given the number and not the binding, so this template never writes the
    // guests itself. A new number reaches the host through onGuestChanged.
    const auto row = HStack(
        Text(Localization::preferences().numberOfGuests().localised()) | lirpFontStyle(fonts().titleMediumStyle),
        Spacer(),
        TavloGuestCounter{
            .currentGuests = params.guests.get(),
            .buttonColor = tavloColor(TavloColor::primary),
            .withBorder = true,
            .borderColor = tavloColor(TavloColor::primary),
            .cornerRadius = dimension().sCornerRadius,
            .onCounterChanged = params.onGuestChanged,
        });
    return VStack(row | padding(dimension().mPadding)) | fullWidth();
}

View TavloPreferencesDiet::content(const PreferencesDietParameters& params) const {
    return collapsibleSection(Localization::preferences().dietTitle(), params.isExpanded,
        options(params.dietsTag, params.typeOfInput, params.onTogglePreference));
}

View TavloPreferencesIngredients::content(const PreferencesIngredientsParameters& params) const {
    // The chips report whole tags while the parameters expect an id, so the callback is wrapped.
    // The chips wrap at the geometry's width less lPadding, and the frame below repeats that
    // figure; the two must stay equal. With a width of 390 and an lPadding of 16, both would be
    // 374.
    const TavloPreferencesTagsListView chips{
        .tags = params.ingredientsTag,
        .geometry = params.geometry,
        .onToggleTag = [toggle = params.onTogglePreference](const auto& tag) { callIfSet(toggle, idOf(tag)); },
        .onAddTagTapped = params.onGoToSearch,
    };
    // A chip that is wider than a row overflows on the right, where it takes no other chip out of sight.
    const auto rows = chips
        | frame({.maxWidth = params.geometry.size.width - dimension().lPadding, .alignment = leading})
        | fixedSize(Axes::horizontal);
    // A full row of chips is a little wider than the section, and must not push its title out of line.
    return collapsibleSection(Localization::preferences().tastesTitle(), params.isExpanded,
        rows | frame({.minWidth = 0, .maxWidth = infinity}));
}

View TavloPreferencesEquipment::content(const PreferencesEquipmentParameters& params) const {
    return collapsibleSection(Localization::preferences().cookingEquipmentTitle(), params.isExpanded,
        options(params.equipmentsTag, params.typeOfInput, params.onTogglePreference));
}

View TavloPreferencesFooter::content(const PreferencesFooterParameters& params) const {
    // The footer changes no preference itself. The button with the reset text calls onClosed, so
    // any clearing is the work of that handler.
    return ApplyOrClearCTA{
        .applyButtonText = Localization::preferences().apply().localised(),
        .clearButtonText = Localization::preferences().reset().localised(),
        .apply = params.onApplied,
        .clear = params.onClosed,
    };
}

View TavloPreferencesSearchTag::content(const BaseButtonParameters& params) const {
    // Spacer and padding are part of the label and so of the button, while the divider stays
    // outside and runs the full width.
    const auto label = HStack(
        Text(params.buttonText) | lirpFontStyle(fonts().bodyBigStyle) | foregroundColor(TavloColor::standardDarkText),
        Spacer());
    return VStack(Button(params.onButtonAction, label | padding(dimension().mlPadding)), Divider()) | fullWidth();
}

} // namespace tavlo::ui
