#include "tavlocore/ViewModels/MyMealButtonViewModel.h"

#include "tavlocore/Internal/Session.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

TavlocoreMyMealButtonViewModel::TavlocoreMyMealButtonViewModel()
    : ContractViewModel(kind) {
    follow(session().basket.changes());
    refresh();
}

void TavlocoreMyMealButtonViewModel::publish() {
    const auto count = saturated(session().basket->recipes().size());
    uiState.update({successOrEmpty(count > 0 ? makeRef(count) : nullptr)});
}

} // namespace tavlo
