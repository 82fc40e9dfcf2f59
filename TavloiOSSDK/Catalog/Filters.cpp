/*
 * Draws a header, three sections of options and a call to action over one filter instance. The
 * model supplies the options and the recipe count, and a tap goes back to the same instance as an
 * event, so the page keeps no selection of its own. Only the folding of the sections is state of
 * the page.
 */
#include "TavloiOSSDK/Catalog/Filters.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/FiltersVM.h"

namespace tavlo {
namespace {

/// Flips the tapped option, and sends it to the filter in an `Event`.
template <class Event>
auto togglesOption(std::shared_ptr<TavlocoreFilterViewModel> filter) {
    return [filter = std::move(filter)](TavlocoreCatalogFilterOptions option) {
        // The flip comes before the send, so the event carries the new value: an option drawn as
        // off is sent as on.
        option.toogle();
        filter->setEventEvent(Event{std::move(option)});
    };
}

} // namespace

// `arguments_` must stay declared before `filterViewModel_`, as the model is built from the
// instance that was just moved there.
Filters::Filters(Arguments arguments)
    : arguments_(std::move(arguments))
    , filterViewModel_(std::make_shared<FiltersVM>(arguments_.filterInstance.pointer())) {}

View Filters::body(Context& context) const {
    const auto difficultyExpanded = context.state(true);
    const auto costExpanded = context.state(true);
    const auto prepTimeExpanded = context.state(true);
    const auto model = context.observe(filterViewModel_);
    const auto& params = arguments_.params;
    const auto& filter = model->filterInstance->viewModel;

    const auto sections = VStack(
        params->header.content({.onCloseFilters = params->actions.onClosed}),
        params->section.content({
            .title = timeText(),
            .filters = model->time,
            .isExpanded = prepTimeExpanded,
            .typeOfInput = TypeOfInput::radioButton,
            .onFilterSelected = togglesOption<TavlocoreFilterContractEventOnTimeFilterChanged>(filter),
        }),
        params->section.content({
            .title = difficultyText(),
            .filters = model->difficulty,
            .isExpanded = difficultyExpanded,
            .typeOfInput = TypeOfInput::checkbox,
            .onFilterSelected = togglesOption<TavlocoreFilterContractEventOnDifficultyChanged>(filter),
        }),
        params->section.content({
            .title = costText(),
            .filters = model->cost,
            .isExpanded = costExpanded,
            .typeOfInput = TypeOfInput::radioButton,
            .onFilterSelected = togglesOption<TavlocoreFilterContractEventOnCostFilterChanged>(filter),
        }));
    // Clearing calls the filter and none of the host's callbacks; applying does the reverse.
    const auto callToAction = params->callToAction.content({
        .numberOfRecipes = model->numberOfRecipes,
        .onApply = [params] { callIfSet(params->actions.onApplied); },
        .onClear = [filter] { filter->clear(); },
    });
    // The call to action stands outside the scroll view, so it stays in sight while the sections
    // scroll.
    return overBackground(params->background,
        VStack({.spacing = 0}, ScrollView(sections | padding(dimension().lPadding)), callToAction));
}

} // namespace tavlo
