#pragma once

#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreMealPlannerFormContractState {
    /// Of this model's last request for a plan.
    TavlocoreComponentUiState uiState = TavlocoreComponentUiState::idle;
    /// In whole euros.
    std::int32_t budget = 0;
    std::int32_t numberOfGuests = 0;
    std::int32_t numberOfMeals = 0;
    /// The most meals that the budget allows.
    std::int32_t recipeMaxCount = 0;

    bool operator==(const TavlocoreMealPlannerFormContractState&) const = default;
};

struct TavlocoreError {
    std::string message{};
};

using TavlocorePlanCompletion = std::function<void(
    const std::optional<std::vector<std::string>>& recipeIds, const std::optional<TavlocoreError>& error)>;

/// The planner's criteria, which all planner models share. It stays current even when disposed, so that a page coming
/// back never pushes stale criteria. A value below 1, or the current one, changes nothing and publishes nothing.
class TAVLO_API TavlocoreMealPlannerFormViewModel : public ContractViewModel<TavlocoreMealPlannerFormContractState> {
public:
    static constexpr std::string_view kind = "MealPlannerForm";

    TavlocoreMealPlannerFormViewModel();

    /// Forgets how the last request ended.
    void onInitComponent();
    void setBudgetAmount(std::int32_t amount);
    void setNumberOfGuestsAmount(std::int32_t amount);
    void setNumberOfMealsMealCount(std::int32_t mealCount);

    /// Takes the two values into the criteria; the answer is `recipeMaxCount`.
    void getRecipesMaxCountForBudgetConstraintBudget(std::int32_t budget, std::int32_t guestCount);
    /// Takes the three values into the criteria and makes a new plan. On an error the earlier plan stays.
    /// A value below 1 is an error too, and then none is taken.
    /// `completionHandler` is called once, even when the model has gone by then.
    void getRecipesForBudgetConstraintBudget(std::int32_t budget, std::int32_t mealCount, std::int32_t guestCount,
        TavlocorePlanCompletion completionHandler);

private:
    void publish() override;

    TavlocoreComponentUiState status_ = TavlocoreComponentUiState::idle;
};

struct TAVLO_API TavlocoreBudgetRepository {
    static const TavlocoreBudgetRepository& companion();

    /// Of the planner's criteria.
    std::int32_t guestCount() const;
};

} // namespace tavlo
