/*
 * Declares the state and the model of a page that shows the liked recipes; the page sends no
 * events, as the state follows from the session's likes alone.
 */
#pragma once

#include "tavlocore/Records/Recipe.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreFavoritePageContractState {
    /// The latest like first.
    TavlocoreBasicUiState<List<TavlocoreRecipe>> favoritesRecipes{};

    bool operator==(const TavlocoreFavoritePageContractState&) const = default;
};

class TAVLO_API TavlocoreFavoritePageViewModel : public ContractViewModel<TavlocoreFavoritePageContractState> {
public:
    static constexpr std::string_view kind = "FavoritePage";

    TavlocoreFavoritePageViewModel();

private:
    void publish() override;
    void publishFailure() override;
};

} // namespace tavlo
