/*
 * Lays out the loaded page as a scrolling part above a fixed footer. One tab selection is created
 * here and passed as a binding to the tab control, the tab's content and the footer, so that they
 * agree. Guest changes from the header go into the view model and on to the core, and the model's
 * current count is handed back to the header at each drawing.
 */
#include "TavloiOSSDK/RecipeDetails/Internal/SuccessView.h"

#include "TavloiOSSDK/Kit/Internal/WithoutNulls.h"
#include "TavloiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/Kit/Quantities.h"
#include "TavloiOSSDK/RecipeDetails/Internal/HeaderTags.h"
#include "TavloiOSSDK/RecipeDetails/Internal/RecipeDetailsFooter.h"
#include "TavloiOSSDK/RecipeDetails/Internal/SelectedTab.h"
#include "TavloiOSSDK/RecipeDetails/Internal/TabContents.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

namespace tavlo {
namespace {

View sponsorBanners(const SuccessView& page, const TavlocoreRecipe& recipe) {
    // The flag and the list are both needed: a recipe that lists sponsors but is not marked as
    // sponsored shows no banner.
    if (!recipe.isSponsored || !recipe.relationships || !recipe.relationships->sponsors) return EmptyView();
    const auto banner = [params = page.params](const Ref<TavlocoreSponsor>& sponsor) {
        return params->sponsor.content({
            .sponsor = sponsor,
            .onSponsorTapped = [params, sponsor] { callIfSet(params->actions.onSponsorDetailsTapped, sponsor); },
        });
    };
    // Nulls must go first, since each banner is identified by reading its sponsor's id.
    return ForEach(withoutNulls(recipe.relationships->sponsors->data), &TavlocoreSponsor::id, banner);
}

// The recipe must not be null, as its fields are read without a check; the body calls this only
// once there is one.
View header(const SuccessView& page, const Ref<TavlocoreRecipe>& recipe) {
    const auto& viewModel = page.viewModel;
    const auto updateGuests = [viewModel](std::int64_t guests) {
        // Shown first, so that a count which the core refuses at once is corrected by its answer.
        viewModel->guest = guests;
        viewModel->setEventEvent(TavlocoreDynamicRecipeDetailContractEventUpdateGuests{saturated(guests)});
    };
    return VStack(page.params->header.content({
        .mediaURL = fieldOf(recipe->attributes, &TavlocoreRecipeAttributes::mediaUrl),
        .title = title(recipe),
        .difficulty = difficulty(recipe),
        .totalTime = recipe->totalTime,
        .preparationTime = recipe->preparationTimeIos,
        .cookingTime = recipe->cookingTimeIos,
        .restingTime = recipe->restingTimeIos,
        .isLikeEnabled = true,
        .recipeId = recipe->id,
        .recipeGuests = recipeGuestsOf(recipe),
        .currentGuests = viewModel->guest.get(),
        .guestUpdating = viewModel->guestUpdating.get(),
        .isForMealPlanner = page.isForMealPlanner,
        .tags = headerTags(recipe),
        .onRecipeDetailsClosed = orNothing(page.params->actions.onClosed),
        .onUpdateGuests = updateGuests,
    }));
}

View footer(const SuccessView& page, const std::string& recipeId, Binding<SelectedControlPage> tab) {
    const RecipeDetailsFooter strip{
        .footerContent = page.params->footer,
        .loading = page.baseViews.loading,
        .recipeId = recipeId,
        .cookOnlyMode = page.isForMealPlanner,
        .currentSelectedTab = std::move(tab),
        .footerViewModel = page.viewModel->dynamicRecipeDetailFooterViewModel,
    };
    // Keyed by recipe, so another recipe gets a new footer instead of inheriting the state of the
    // last one.
    return strip | id(recipeId);
}

} // namespace

// The meal planner starts on the cooking tab and gets plain padding in place of the tab control.
// In the other mode the page opens on shopping.
View SuccessView::body(Context& context) const {
    using enum SelectedControlPage;
    // Only handed on, so that a change of tab leaves the header alone.
    const auto selection = context.state(isForMealPlanner ? cooking : shopping);
    const auto& recipe = context.observe(viewModel)->recipe.get();

    // The recipe is dereferenced inside the lambda, so that happens only when it is there. The
    // tabs are drawn even without one and deal with a null recipe themselves. `SelectedTab` takes
    // a copy of this page value, which still shares the same view model.
    const auto scrollingPart = ScrollView(
        when(recipe != nullptr, [&] { return Group(sponsorBanners(*this, *recipe), header(*this, recipe)); }),
        when(isForMealPlanner,
            Color::clear | padding(Edge::top, dimension().mPadding),
            SelectedControl{params, selection}),
        SelectedTab{*this, selection});
    // The footer sits outside the scroll view, so it stays in place while the content moves.
    return VStack({.spacing = 0},
        scrollingPart,
        when(recipe != nullptr, [&] { return footer(*this, recipe->id, selection); }));
}

} // namespace tavlo
