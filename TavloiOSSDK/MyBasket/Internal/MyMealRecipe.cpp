/*
 * Draws one recipe of the basket from a preview model made with the recipe's id, and sends a
 * removal request back through that same model. The published state and preview info fill the
 * card, while the state's `recipeInfo` decides between the loading template and the card.
 */
#include "TavloiOSSDK/MyBasket/Internal/MyMealRecipe.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketPreviewVM.h"

namespace tavlo {

View MyMealRecipe::body(Context& context) const {
    const auto basketPreviewVM = context.stateObject<BasketPreviewVM>(recipe->id);
    const auto isDeleting = context.state(false);

    const auto& state = basketPreviewVM->state.get();
    const auto& info = basketPreviewVM->basketPreviewInfo.get();
    // Captures the model, the flag and a copy of the id by value, because the card may call this
    // after `body` has returned.
    const auto deleteRecipe = [basketPreviewVM, isDeleting, recipeId = recipe->id] {
        isDeleting.set(true);
        basketPreviewVM->setEventEvent(TavlocoreBasketPreviewContractEventRemoveRecipe{recipeId});
    };
    // Dereferences `state` and `info`, so it may only run behind the `state && info` check below.
    const auto card = [&] {
        return recipeCard.content({
            .recipeCardDimensions = recipeCardDimensions,
            .recipe = recipe,
            .numberOfGuests = state->recipeGuest,
            .recipePrice = state->recipePrice,
            .numberOfProductsInRecipe = info->foundEntriesCount,
            .isDeleting = isDeleting.get(),
            .onDeleteRecipe = deleteRecipe,
            .onShowRecipeDetails = orNothing(onShowRecipeDetails),
        });
    };
    const UIStateWrapperView content{
        .uiState = fieldOf(state, &TavlocoreBasketPreviewContractState::recipeInfo),
        .loadingView = recipeCardLoading.content({recipeCardDimensions}),
        .successView = VStack(when(state && info, card)),
    };
    return content | runsWhileShown(basketPreviewVM);
}

} // namespace tavlo
