#pragma once

#include "tavlocore/Internal/Catalogue.h"
#include "tavlocore/ViewModels/FilterViewModel.h"

#include <set>

namespace tavlo {

/// What a listing is narrowed to.
class RecipeFilter {
public:
    enum class Measure { time, difficulty, cost };

    std::optional<std::string> category;
    std::string search;
    bool isFavorite = false;

    std::vector<TavlocoreCatalogFilterOptions> options(Measure measure) const;
    /// Takes the option's selection. An option that is not one of this measure changes nothing.
    void select(Measure measure, const TavlocoreCatalogFilterOptions& option);
    void clearOptions() { selected_.clear(); }

    /// Whether, for each measure with a selection, one of the selected options takes the recipe in.
    bool optionsAdmit(const Recipe& recipe) const;

    bool operator==(const RecipeFilter&) const = default;

private:
    /// Indexes into the table of options.
    std::set<std::size_t> selected_;
};

} // namespace tavlo
