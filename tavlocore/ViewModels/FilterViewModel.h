#pragma once

#include "tavlocore/ViewModel.h"

namespace tavlo {

/// The catalog and the planner's picker each have one filter, which all instances of that type share.
enum class TavlocoreFilterInstanceType { catalog, mealPlanner };

struct TavlocoreCatalogFilterOptions {
    /// Tells the options apart.
    std::string name{};
    std::string uiLabel{};
    bool isSelected = false;

    /// Changes this copy only; an event takes it to the filter.
    void toogle() { isSelected = !isSelected; }

    bool operator==(const TavlocoreCatalogFilterOptions&) const = default;
};

struct TavlocoreFilterContractState {
    std::int32_t numberOfResult = 0;
    std::vector<TavlocoreCatalogFilterOptions> time{};
    std::vector<TavlocoreCatalogFilterOptions> difficulty{};
    std::vector<TavlocoreCatalogFilterOptions> cost{};
    std::optional<std::string> searchString{};
    bool isFavorite = false;

    bool operator==(const TavlocoreFilterContractState&) const = default;
};

/// Selecting a time deselects the others.
struct TavlocoreFilterContractEventOnTimeFilterChanged {
    TavlocoreCatalogFilterOptions timeFilter{};
};

struct TavlocoreFilterContractEventOnDifficultyChanged {
    TavlocoreCatalogFilterOptions difficulty{};
};

/// Selecting a cost deselects the others.
struct TavlocoreFilterContractEventOnCostFilterChanged {
    TavlocoreCatalogFilterOptions costFilter{};
};

using TavlocoreFilterContractEvent = std::variant<TavlocoreFilterContractEventOnTimeFilterChanged,
    TavlocoreFilterContractEventOnDifficultyChanged, TavlocoreFilterContractEventOnCostFilterChanged>;

/// A listing's filter. Every change narrows the listing, and reaches the subscribers, at once. The first state is an
/// answer, and may come late; `currentState` never waits for it. While only the words change, the count stays as it
/// was until the shopper pauses.
class TAVLO_API TavlocoreFilterViewModel : public ContractViewModel<TavlocoreFilterContractState> {
public:
    static constexpr std::string_view kind = "Filter";

    explicit TavlocoreFilterViewModel(TavlocoreFilterInstanceType type);

    /// The filter as it stands, for the pages that read it while they draw. A silenced model has only the states
    /// sent to it.
    TavlocoreFilterContractState currentState() const;

    /// The selected options of the current state.
    std::int32_t getActiveFilterCount() const;

    void setCatCatId(const std::string& categoryId);
    void setSearchStringSearchString(const std::string& searchString);
    /// Brings the count in line with the words at once.
    void applyFilter();
    /// Deselects the options. The category, the search and the favourites stay.
    void clear();
    /// Leaves nothing of the filter.
    void clearFilters();
    void setEventEvent(const TavlocoreFilterContractEvent& event);

private:
    void publish() final;
    /// Whether the count stays as it was: the words alone have changed, and their listing is still to be worked out.
    bool countWaits() const;
    std::int32_t numberOfResult() const;
    void countNow();

    TavlocoreFilterInstanceType type_;
    std::optional<std::int32_t> lastCount_;
    /// The count of the words typed last, put off until the shopper pauses.
    platform::Cancellable pendingCount_;
};

/// A page's handle on the filter of its type.
class TAVLO_API TavlocoreFilterInstance {
public:
    explicit TavlocoreFilterInstance(TavlocoreFilterInstanceType filterType)
        : viewModel(std::make_shared<TavlocoreFilterViewModel>(filterType)) {}

    const std::shared_ptr<TavlocoreFilterViewModel> viewModel;

    void clear() const { viewModel->clear(); }
    void clearFilters() const { viewModel->clearFilters(); }
};

} // namespace tavlo
