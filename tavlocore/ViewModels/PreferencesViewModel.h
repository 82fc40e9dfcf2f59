#pragma once

#include "tavlocore/Records/Tag.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocorePreferencesContent {
    bool operator==(const TavlocorePreferencesContent&) const = default;
};

/// The preferences as they are being edited.
struct TavlocorePreferencesContractState {
    TavlocoreBasicUiState<TavlocorePreferencesContent> basicState{};
    std::int32_t recipesFound = 0;
    /// Checked: recipes must suit it.
    List<TavlocoreCheckableTag> diets{};
    /// Checked: recipes must do without it.
    List<TavlocoreCheckableTag> ingredients{};
    /// Checked, as at first: the shopper has it.
    List<TavlocoreCheckableTag> equipments{};
    std::optional<std::int32_t> guests{};

    bool operator==(const TavlocorePreferencesContractState&) const = default;
};

/// The shopper's preferences. Guests and toggles count for the rest of the core once they are applied.
class TAVLO_API TavlocoreSingletonPreferencesViewModel : public ContractViewModel<TavlocorePreferencesContractState> {
public:
    static constexpr std::string_view kind = "Preferences";

    /// The applied diets, ingredients to avoid and missing equipment.
    std::int32_t getActivePreferenceCount() const;

    void changeGlobalGuestNumberOfGuest(std::int32_t numberOfGuest);
    void togglePreferenceTagIdToToggle(const std::string& tagId);
    /// Lists an ingredient and avoids it from now on.
    void addIngredientPreferenceTag(const Ref<TavlocoreTag>& tag);
    void applyPreferences();
    void clearPreferences();

private:
    friend struct TavlocorePreferencesViewModelInstance;

    TavlocoreSingletonPreferencesViewModel();

    void publish() override;
    void publishFailure() override;
};

struct TAVLO_API TavlocorePreferencesViewModelInstance {
    static const TavlocorePreferencesViewModelInstance& shared();

    const std::shared_ptr<TavlocoreSingletonPreferencesViewModel> instance;
};

} // namespace tavlo
