#pragma once

#include "tavlocore/Records/Recipe.h"
#include "tavlocore/ViewModels/FilterViewModel.h"

namespace tavlo {

struct TavlocoreRecipesPageContractState {
    /// All the pages fetched so far.
    TavlocoreBasicUiState<List<TavlocoreRecipe>> recipes{};
    bool isFetchingNewPage = false;

    bool operator==(const TavlocoreRecipesPageContractState&) const = default;
};

/// The recipes that the catalog's filter lets through. It fetches its first page by itself, and again when the filter,
/// the preferences or the catalogue change; then it publishes even an unchanged list. They are loading while a
/// catalogue is on its way.
class TAVLO_API TavlocoreRecipesPageViewModel : public ContractViewModel<TavlocoreRecipesPageContractState> {
public:
    static constexpr std::string_view kind = "RecipesPage";
    static constexpr std::size_t firstPageSize = 20;

    TavlocoreRecipesPageViewModel();

    /// Fetches as many recipes again as there are, so that a long list takes few pages. Does nothing at the end of
    /// the list, or while a page is on its way.
    void loadPage();

protected:
    TavlocoreRecipesPageViewModel(std::string_view modelKind, TavlocoreFilterInstanceType filterType);

    void restart();

private:
    void publish() final;
    void publishFailure() final;

    TavlocoreFilterInstanceType filterType_;
    std::size_t pageEnd_ = firstPageSize;
    /// False while a page is on its way.
    bool hasMore_ = false;
};

} // namespace tavlo
