/*
 * Declares what the filter page hands to its header, its sections and its call to action. Each
 * parameter struct comes with a concept for the templates that accept it and a `Slot` type for
 * holding one.
 */
#pragma once

#include "TavloiOSSDK/Catalog/TypeOfInput.h"
#include "TavloiOSSDK/Kit/Slot.h"
#include "tavlocore/ViewModels/FilterViewModel.h"

namespace tavlo {

struct FiltersHeaderParameters {
    Action onCloseFilters{};
};
template <class T>
concept FiltersHeaderProtocol = Template<T, FiltersHeaderParameters>;
using TypeSafeFiltersHeader = Slot<FiltersHeaderParameters>;

struct FiltersSectionParameters {
    std::string title{};
    std::vector<TavlocoreCatalogFilterOptions> filters{};
    // The page holds the value, so a section can be folded through this binding.
    Binding<bool> isExpanded;
    // Affects the drawing only: the page flips a tapped option the same way for a radio button and
    // a checkbox.
    TypeOfInput typeOfInput = TypeOfInput::checkbox;
    /// Takes the tapped option as it was drawn.
    std::function<void(const TavlocoreCatalogFilterOptions&)> onFilterSelected{};
};
template <class T>
concept FiltersSectionProtocol = Template<T, FiltersSectionParameters>;
using TypeSafeFiltersSection = Slot<FiltersSectionParameters>;

struct FiltersCTAParameters {
    /// That the filter lets through.
    std::int64_t numberOfRecipes = 0;
    Action onApply{};
    Action onClear{};
};
template <class T>
concept FiltersCTAProtocol = Template<T, FiltersCTAParameters>;
using TypeSafeFiltersCTA = Slot<FiltersCTAParameters>;

} // namespace tavlo
