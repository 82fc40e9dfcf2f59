#pragma once

#include "tavlocore/Records/Package.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

enum class TavlocoreCatalogContent { categoriesList, category, wordSearch, favorite, filterSearch };

struct TavlocoreCatalogContractState {
    /// The first recipes of each package that suit the preferences. Empty only when no recipe at all does.
    TavlocoreBasicUiState<List<TavlocorePackage>> categories{};
    TavlocoreCatalogContent content = TavlocoreCatalogContent::categoriesList;
    std::string openedCategoryTitle{};
    std::optional<std::string> subtitle{};

    bool operator==(const TavlocoreCatalogContractState&) const = default;
};

/// Turns the catalog's filter to the favourites.
struct TavlocoreCatalogContractEventGoToFavorite {};

using TavlocoreCatalogContractEvent = std::variant<TavlocoreCatalogContractEventGoToFavorite>;

/// The catalog page, and the frame of a results page. It publishes again at each change of the catalog's filter,
/// since these pages read the filter as they are drawn.
class TAVLO_API TavlocoreCatalogViewModel : public ContractViewModel<TavlocoreCatalogContractState> {
public:
    static constexpr std::string_view kind = "Catalog";

    TavlocoreCatalogViewModel();

    void goToCategoryCategoryId(
        const std::string& categoryId, const std::string& categoryTitle, const std::optional<std::string>& subtitle);
    void goToCategoriesList();
    void setEventEvent(const TavlocoreCatalogContractEvent& event);

private:
    struct Category {
        std::string title{};
        std::optional<std::string> subtitle{};
    };

    void publish() override;
    void publishFailure() override;

    std::optional<Category> category_;
};

} // namespace tavlo
