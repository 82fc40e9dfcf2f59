/*
 * Lays out the recipe details page: a scrolling part with sponsor banners, header, tab control and
 * the selected tab, and a footer below it. Body observes the view model, so the arrival of the
 * recipe redraws the page; until then banners, header and footer are left out. The selected tab is
 * state owned here and shared as one binding by the tab control, the tab's content and the footer.
 */
#include "TavloiOSSDK/RecipeDetails/Internal/RecipeDetailsContent.h"

#include "TavloiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/RecipeDetails/Internal/HeaderTags.h"
#include "TavloiOSSDK/RecipeDetails/Internal/Quantities.h"
#include "TavloiOSSDK/RecipeDetails/Internal/RecipeDetailsFooter.h"
#include "TavloiOSSDK/RecipeDetails/Internal/SelectedTab.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

namespace tavlo {
namespace {

View sponsorBanners(const RecipeDetailsContent& page, const TavlocoreRecipe& recipe) {
    // The sponsored flag alone is not enough: without a list of sponsors there is nothing to draw.
    if (!recipe.isSponsored || !recipe.relationships || !recipe.relationships->sponsors) return EmptyView();
    // Holds the parameters by value, since a tap comes after body has returned and the page value
    // may be gone.
    const auto banner = [params = page.params](const Ref<TavlocoreSponsor>& sponsor) {
        return params->sponsor.content({
            .sponsor = sponsor,
            .onSponsorTapped = [params, sponsor] { callIfSet(params->actions.onSponsorDetailsTapped, sponsor); },
        });
    };
    return ForEach(recipe.relationships->sponsors->data, &TavlocoreSponsor::id, banner);
}

View header(const RecipeDetailsContent& page, const Ref<TavlocoreRecipe>& recipe) {
    const auto& viewModel = page.viewModel;
    // The local is a reference, but capturing it by value copies what it refers to, so the handler
    // does not depend on the page.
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
        .onRecipeDetailsClosed = [onClosed = page.params->actions.onClosed] { callIfSet(onClosed); },
        .onUpdateGuests = updateGuests,
    }));
}

View footer(const RecipeDetailsContent& page, const std::string& recipeId, Binding<SelectedControlPage> selection) {
    const RecipeDetailsFooter strip{
        .footerContent = page.params->footer,
        .recipeId = recipeId,
        .cookOnlyMode = page.isForMealPlanner,
        .currentSelectedTab = std::move(selection),
        .footerViewModel = page.viewModel->dynamicRecipeDetailFooterViewModel,
    };
    // The footer keeps its models while it keeps its identity, so a new recipe id gives it new
    // ones.
    return strip | id(recipeId);
}

} // namespace

View RecipeDetailsContent::body(Context& context) const {
    using enum SelectedControlPage;
    // Only handed on, so that a change of tab leaves the header alone.
    const auto selection = context.state(isForMealPlanner ? cooking : shopping);
    const auto& recipe = context.observe(viewModel)->recipe.get();

    // The recipe parts are built in lambdas so that a null recipe is not dereferenced, while the
    // tab control and the tab need no recipe. In meal planner mode a clear strip takes the
    // control's place.
    const auto scrollingPart = ScrollView(
        when(recipe != nullptr, [&] { return Group(sponsorBanners(*this, *recipe), header(*this, recipe)); }),
        when(isForMealPlanner,
            Color::clear | padding(Edge::top, dimension().mPadding),
            params->selectedControl.content({.selection = selection})),
        SelectedTab{*this, selection});
    // The footer stands outside the ScrollView, so it stays put while the rest scrolls.
    return VStack({.spacing = 0},
        scrollingPart,
        when(recipe != nullptr, [&] { return footer(*this, recipe->id, selection); }));
}

} // namespace tavlo
