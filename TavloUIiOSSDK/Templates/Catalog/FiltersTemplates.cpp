/*
 * Draws one foldable section of filters and the pair of buttons that applies or clears them. The
 * templates hold no selection or fold state: a tap reports the option to the host or toggles the
 * `isExpanded` binding.
 */
#include "TavloUIiOSSDK/Templates/Catalog/FiltersTemplates.h"

#include "TavloUIiOSSDK/Kit/Internal/ApplyOrClearCTA.h"
#include "TavloUIiOSSDK/Kit/Internal/RadioOrCheckButton.h"
#include "TavloUIiOSSDK/Kit/Internal/ToggleTitle.h"
#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloFiltersSection::content(const FiltersSectionParameters& params) const {
    // The type and callback are captured by value, as is each option below, because a tap comes
    // after `content` has returned and `params` may be gone.
    const auto row = [type = params.typeOfInput, onSelected = params.onFilterSelected](const auto& option) {
        return RadioOrCheckButton{
            .label = option.uiLabel,
            .isSelected = option.isSelected,
            .typeOfButton = type,
            .selectOption = [onSelected, option] { callIfSet(onSelected, option); },
        };
    };
    // The title stays outside the condition, so a folded section can be opened again.
    return VStack(
        ToggleTitle{
            .title = params.title,
            .isExpanded = params.isExpanded.get(),
            .toggleIsExpanded = [isExpanded = params.isExpanded] { withAnimation([&] { isExpanded.toggle(); }); },
        },
        when(params.isExpanded.get(), ForEach(params.filters, &TavlocoreCatalogFilterOptions::name, row)));
}

View TavloFiltersCTA::content(const FiltersCTAParameters& params) const {
    return ApplyOrClearCTA{
        .applyButtonText = countedText(&TavlocoreCatalogI18N::showResultsNumberOfResults, params.numberOfRecipes),
        .clearButtonText = Localization::catalog().removeFilters().localised(),
        .apply = params.onApply,
        .clear = params.onClear,
    };
}

} // namespace tavlo::ui
