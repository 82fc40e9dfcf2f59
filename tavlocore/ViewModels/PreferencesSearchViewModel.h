/*
 * Declares a model that turns search text into a state: idle without words to look for, else the
 * tags found, empty, or an error.
 */
#pragma once

#include "tavlocore/Records/Tag.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocorePreferencesSearchContractState {
    /// Idle while there is nothing to search for.
    TavlocoreBasicUiState<List<TavlocoreTag>> searchProposal = TavlocoreBasicUiStateIdle{};

    bool operator==(const TavlocorePreferencesSearchContractState&) const = default;
};

/// Finds ingredients to avoid.
class TAVLO_API TavlocorePreferencesSearchViewModel
    : public ContractViewModel<TavlocorePreferencesSearchContractState> {
public:
    static constexpr std::string_view kind = "PreferencesSearch";

    TavlocorePreferencesSearchViewModel();

    void searchSearch(const std::string& search);

private:
    void publish() override;
    void publishFailure() override;

    // Kept between calls, because publishing takes no argument and has to find the text here.
    std::string search_;
};

} // namespace tavlo
