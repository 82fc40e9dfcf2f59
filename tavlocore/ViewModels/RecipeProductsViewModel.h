#pragma once

#include "tavlocore/Records/Recipe.h"
#include "tavlocore/ViewModels/BasketEntryInRecipeViewModel.h"

namespace tavlo {

struct TavlocoreDynamicRecipeDetailContractState {
    TavlocoreBasicUiState<TavlocoreRecipe> recipe{};

    bool operator==(const TavlocoreDynamicRecipeDetailContractState&) const = default;
};

struct TavlocoreDynamicRecipeDetailContractEventSetRecipeId {
    std::string recipeId{};
    /// A catalogue has one kind of id, so both values mean the same.
    bool isTavloId = true;
};

struct TavlocoreDynamicRecipeDetailContractEventUpdateGuests {
    std::int32_t guests = 0;
};

using TavlocoreDynamicRecipeDetailContractEvent = std::variant<TavlocoreDynamicRecipeDetailContractEventSetRecipeId,
    TavlocoreDynamicRecipeDetailContractEventUpdateGuests>;

enum class LineStatus;
struct Recipe;

/// A recipe with its guests and its products: what its details and its row in the planner's basket share.
class TAVLO_API TavlocoreRecipeProductsViewModel : public ContractViewModel<TavlocoreDynamicRecipeDetailContractState> {
public:
    /// Usually at home.
    Flow<TavlocoreEntriesInRecipe> oftenDeletedProduct;
    Flow<TavlocoreEntriesInRecipe> unavailableProduct;
    Flow<std::int32_t> recipeGuests;
    Flow<bool> guestIsUpdating;

    void setEventEvent(const TavlocoreDynamicRecipeDetailContractEvent& event);

protected:
    TavlocoreRecipeProductsViewModel(std::string_view modelKind, std::optional<std::string> recipeId);

    /// The models of the ingredients with one of these statuses, in the recipe's order, as the basket was when they
    /// were last published.
    TavlocoreEntriesInRecipe entriesWith(std::initializer_list<LineStatus> statuses) const;

private:
    void publish() final;
    void publishFailure() final;
    void open(const std::string& recipeId);
    /// One for each line, whose ingredients are those of `record`.
    void makeEntries(const Recipe& recipe, const TavlocoreRecipe& record);

    virtual void didOpen(const std::string& /*recipeId*/) {}
    virtual void publishProducts() = 0;
    /// What the replace event of an ingredient does. It may outlive this model.
    virtual std::function<void(const std::string& ingredientId)> replacement() const = 0;

    std::optional<std::string> recipeId_;
    Ref<TavlocoreRecipe> recipe_;
    TavlocoreEntriesInRecipe entries_;
    /// Of each entry's line.
    std::vector<LineStatus> lineStatuses_;
    /// Of the basket that the products were last published from.
    std::optional<std::uint64_t> basketStamp_;
};

} // namespace tavlo
