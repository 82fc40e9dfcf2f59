/*
 * Draws one catalog card from a recipe view model held as the card's state. Appearing registers
 * the model's listeners and then asks the core for a recipe by id or by criteria; what comes back
 * is read from the model on the next run of body. The filled card has a second appearance hook of
 * its own, which starts the impression timer, so time spent loading does not count towards an
 * impression.
 */
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCard.h"

#include "TavloiOSSDK/Kit/Internal/DelayedAction.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/RecipeCardVM.h"

namespace tavlo {
namespace {

using Model = std::shared_ptr<RecipeCardVM>;

constexpr double fallbackPricePerServe = 12;
constexpr std::int64_t fallbackGuests = 4;
constexpr Seconds impressionDelay{1};

/// Tells the core before it tells the card's owner.
auto goToDetailThen(const Model& model, const std::function<void(const std::string&)>& callback) {
    return [model, callback](const std::string& recipeId) {
        model->setEventEvent(TavlocoreRecipeContractEventGoToDetail{});
        callIfSet(callback, recipeId);
    };
}

View filledCard(const CatalogRecipeCard& card, const Model& model, const Binding<CancellableWrapper>& timer) {
    const auto& recipe = model->recipe.get();
    const auto& attributes = recipe->attributes;
    // The model's guest count wins over this one. With neither a count in the model nor recipe
    // attributes, the card shows 4 guests.
    const auto ownGuests = attributes ? attributes->numberOfGuests : fallbackGuests;
    const auto startImpression = [model, timer] {
        // Cancelled before its handle is replaced, or an earlier timer could no longer be stopped
        // and would send a second impression.
        timer.get().cancel();
        timer.set(performAfterDelay(impressionDelay, [model] { model->sendAnalyticsImpression(); }));
    };
    const auto content = card.cardTemplate.content({
        .recipeCardDimensions = card.recipeCardDimensions,
        .recipe = recipe,
        .recipePrice = attributes && attributes->price ? attributes->price->pricePerServe : fallbackPricePerServe,
        .numberOfGuests = model->numberOfGuests.get().value_or(ownGuests),
        .isCurrentlyInBasket = model->currentState().isInCart,
        .onAddToBasket = goToDetailThen(model, card.onCallToAction),
        .onShowRecipeDetails = goToDetailThen(model, card.onShowRecipeDetails),
    });
    // Leaving the screen before the second is over cancels the impression.
    return content | onAppear(startImpression) | onDisappear([timer] { timer.get().cancel(); });
}

Action startAndFetch(const CatalogRecipeCard& card, const Model& model) {
    // An explicit id wins: with recipeId "a" and a recipe whose id is "b", "a" is fetched.
    const auto recipeId = !card.recipeId && card.recipe ? card.recipe->id : card.recipeId;
    return [model, recipeId, criteria = card.criteria] {
        model->registerListeners();
        // An id is not fetched again once the model has a recipe; control then falls through to
        // the criteria, if they are given too.
        if (recipeId && !model->recipe.get()) {
            model->setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromId{*recipeId});
        } else if (criteria) {
            model->setEventEvent(TavlocoreRecipeContractEventFetchRecipeFromCriteria{*criteria});
        }
    };
}

} // namespace

View CatalogRecipeCard::body(Context& context) const {
    const auto recipeViewModel = context.stateObject<RecipeCardVM>();
    const auto timer = context.state(CancellableWrapper());
    const auto hasRecipe = recipeViewModel->recipe.get() != nullptr;
    const UIStateWrapperView content{
        .uiState = fieldOf(recipeViewModel->state.get(), &TavlocoreRecipeContractState::recipeState),
        .loadingView = loadingTemplate.content({recipeCardDimensions}),
        .successView = when(hasRecipe, [&] { return filledCard(*this, recipeViewModel, timer); }),
    };
    return VStack(content)
        | onAppear(startAndFetch(*this, recipeViewModel))
        | onDisappear([recipeViewModel] { recipeViewModel->dispose(); });
}

} // namespace tavlo
