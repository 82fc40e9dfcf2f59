#pragma once

#include "tavlocore/ViewModel.h"

namespace tavlo {

/// Both are the whole basket's, so that they agree with every other screen.
struct TavlocoreMealPlannerRecapContractState {
    std::int32_t numberOfMeals = 0;
    double totalPrice = 0;

    bool operator==(const TavlocoreMealPlannerRecapContractState&) const = default;
};

class TAVLO_API TavlocoreMealPlannerRecapViewModel : public ContractViewModel<TavlocoreMealPlannerRecapContractState> {
public:
    static constexpr std::string_view kind = "MealPlannerRecap";

    TavlocoreMealPlannerRecapViewModel();

private:
    void publish() override;
};

} // namespace tavlo
