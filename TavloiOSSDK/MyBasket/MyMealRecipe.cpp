/*
 * Draws one row of the recipe list. `body` takes a preview model for the recipe's id and a
 * deletion flag from the context, so both outlast a single redraw. Guests, price and product count
 * flow from the model into the card, and a removal flows back to the same model as an event.
 */
#include "TavloiOSSDK/MyBasket/MyMealRecipe.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/BasketPreviewVM.h"

namespace tavlo {

// `orNothing` is applied once here, so `body` can hand the stored callback to the card as it is.
MyMealRecipe::MyMealRecipe(TypeSafeMyMealRecipeCard recipeCard, TypeSafeRecipeCardLoading recipeCardLoading,
    Ref<TavlocoreRecipe> recipe, Size recipeCardDimensions,
    std::function<void(const std::string& recipeId)> onShowRecipeDetails)
    : recipeCard_(std::move(recipeCard))
    , recipeCardLoading_(std::move(recipeCardLoading))
    , recipe_(std::move(recipe))
    , recipeCardDimensions_(recipeCardDimensions)
    , onShowRecipeDetails_(orNothing(std::move(onShowRecipeDetails))) {}

View MyMealRecipe::body(Context& context) const {
    const auto basketPreviewVM = context.stateObject<BasketPreviewVM>(recipe_->id);
    const auto isDeleting = context.state(false);

    // Either of these can be null, which is why `card` runs only after both have been checked.
    const auto& state = basketPreviewVM->state.get();
    const auto& info = basketPreviewVM->basketPreviewInfo.get();
    const auto deleteRecipe = [basketPreviewVM, isDeleting, recipeId = recipe_->id] {
        // Set before the event goes out, so the card can show the deletion while the core still
        // works on it.
        isDeleting.set(true);
        basketPreviewVM->setEventEvent(TavlocoreBasketPreviewContractEventRemoveRecipe{recipeId});
    };
    const auto card = [&] {
        return recipeCard_.content({
            .recipeCardDimensions = recipeCardDimensions_,
            .recipe = recipe_,
            .numberOfGuests = state->recipeGuest,
            .recipePrice = state->recipePrice,
            .numberOfProductsInRecipe = info->foundEntriesCount,
            .isDeleting = isDeleting.get(),
            .onDeleteRecipe = deleteRecipe,
            .onShowRecipeDetails = onShowRecipeDetails_,
        });
    };
    // The success view is built whatever `uiState` says, so it needs null checks of its own.
    // Without `info` it is an empty stack.
    const UIStateWrapperView content{
        .uiState = fieldOf(state, &TavlocoreBasketPreviewContractState::recipeInfo),
        .loadingView = recipeCardLoading_.content({recipeCardDimensions_}),
        .successView = VStack(when(state && info, card)),
    };
    return content | runsWhileShown(basketPreviewVM);
}

} // namespace tavlo
