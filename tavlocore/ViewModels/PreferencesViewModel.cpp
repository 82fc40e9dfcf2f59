/*
 * Keeps two sets of preferences apart: the edited one, which is published, and the applied one.
 * Toggles and the guest count alter only the edited set, until applying copies it over the other.
 * Adding an ingredient and clearing write to both at once. A single shared model serves all
 * callers of the holder and follows both sets.
 */
#include "tavlocore/ViewModels/PreferencesViewModel.h"

#include "tavlocore/Internal/Session.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

namespace {

/// The tags that are always offered, then those that the shopper added.
List<TavlocoreCheckableTag> checkableTags(Tag::Kind kind, const FoodPreferences& preferences) {
    List<TavlocoreCheckableTag> tags;
    const auto list = [&](const std::vector<const Tag*>& from, bool isDefault) {
        for (const auto* tag : from) {
            if (tag->kind != kind || tag->isDefault != isDefault) continue;
            // The comparison flips the value for equipment alone. An active diet gives true !=
            // false and is checked; active equipment gives true != true and is unchecked, while
            // inactive equipment is checked.
            const bool isChecked = preferences.isActive(*tag) != (kind == Tag::Kind::equipment);
            tags.push_back(makeRef(TavlocoreCheckableTag{tag->record, isChecked, isDefault}));
        }
    };
    // Default tags come from the catalogue whether active or not, the others only from the active
    // ones. So no tag can come from both passes, and an added tag leaves the list once it is
    // inactive.
    list(session().catalogue().tags.all(), true);
    list(preferences.active, false);
    return tags;
}

} // namespace

const TavlocorePreferencesViewModelInstance& TavlocorePreferencesViewModelInstance::shared() {
    using Model = TavlocoreSingletonPreferencesViewModel;
    // Made on the first call, and only once even if threads race for it; the holder then keeps the
    // model until the program ends.
    static const TavlocorePreferencesViewModelInstance holder{std::shared_ptr<Model>(new Model)};
    return holder;
}

TavlocoreSingletonPreferencesViewModel::TavlocoreSingletonPreferencesViewModel()
    : ContractViewModel(kind, Follows::always) {
    follow(session().editedPreferences.changes());
    follow(session().preferences.changes());
    fetch();
}

std::int32_t TavlocoreSingletonPreferencesViewModel::getActivePreferenceCount() const {
    // Counts the applied set, so edits that are not applied yet do not show here.
    return saturated(session().preferences->active.size());
}

void TavlocoreSingletonPreferencesViewModel::changeGlobalGuestNumberOfGuest(std::int32_t numberOfGuest) {
    if (!accepts("changeGlobalGuestNumberOfGuest", {numberOfGuest})) return;
    // A refusal is answered too, since a template may have shown the count already.
    session().editedPreferences.change([&](FoodPreferences& edited) {
        if (isGuestCount(numberOfGuest)) edited.guests = numberOfGuest;
    });
}

void TavlocoreSingletonPreferencesViewModel::togglePreferenceTagIdToToggle(const std::string& tagId) {
    const auto* tag = session().catalogue().tags.find(tagId);
    if (!accepts("togglePreferenceTagIdToToggle", {tagId}) || !tag) return;
    session().editedPreferences.change(
        [&](FoodPreferences& edited) { edited.setActive(*tag, !edited.isActive(*tag)); });
}

void TavlocoreSingletonPreferencesViewModel::addIngredientPreferenceTag(const Ref<TavlocoreTag>& tag) {
    const auto id = tag ? tag->id : "";
    const auto* known = session().catalogue().tags.find(id);
    if (!accepts("addIngredientPreferenceTag", {id}) || !known || known->kind != Tag::Kind::ingredient) return;
    // Sets the tag active instead of toggling it, so adding it twice leaves it active. Each set is
    // changed on its own, since copying the edited one over would apply other pending edits too.
    const auto avoid = [known](FoodPreferences& preferences) { preferences.setActive(*known, true); };
    session().editedPreferences.change(avoid);
    session().preferences.change(avoid);
}

void TavlocoreSingletonPreferencesViewModel::applyPreferences() {
    if (accepts("applyPreferences")) session().preferences.set(*session().editedPreferences);
}

void TavlocoreSingletonPreferencesViewModel::clearPreferences() {
    if (!accepts("clearPreferences")) return;
    session().editedPreferences.set({});
    session().preferences.set({});
}

void TavlocoreSingletonPreferencesViewModel::publish() {
    const auto& edited = *session().editedPreferences;
    // Judged by the edited set, so the count tells how many recipes would suit before the edits
    // are applied.
    const auto suits = [&](const Recipe* recipe) { return edited.suit(*recipe); };
    uiState.send({{
        .basicState = successWith(TavlocorePreferencesContent{}),
        .recipesFound = saturated(std::ranges::count_if(session().catalogue().recipes.all(), suits)),
        .diets = checkableTags(Tag::Kind::diet, edited),
        .ingredients = checkableTags(Tag::Kind::ingredient, edited),
        .equipments = checkableTags(Tag::Kind::equipment, edited),
        .guests = edited.guests,
    }});
}

void TavlocoreSingletonPreferencesViewModel::publishFailure() {
    fail(&TavlocorePreferencesContractState::basicState);
}

} // namespace tavlo
