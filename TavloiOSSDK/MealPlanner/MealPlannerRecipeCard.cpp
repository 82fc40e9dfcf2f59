/*
 * Shows one planned recipe, which it fetches by id through its own model. Appearing sends the
 * fetch event, and the model's state then decides between the loading template and the filled
 * card.
 */
#include "TavloiOSSDK/MealPlanner/MealPlannerRecipeCard.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/RecipeCardVM.h"

namespace tavlo {

View MealPlannerRecipeCard::body(Context& context) const {
    const auto recipeViewModel = context.stateObject<RecipeCardVM>();
    const auto& recipe = recipeViewModel->recipe.get();
    // Captures by reference, so it must run before `body` returns. It is used only under the null
    // check below, which keeps the template's promise of a recipe that is never null.
    const auto filledCard = [&] {
        return recipeCard.content({
            .recipeCardDimensions = recipeCardDimensions,
            .recipe = recipe,
            .onShowRecipeDetails = orNothing(onShowRecipeDetails),
            .onRemoveRecipeFromMealPlanner = orNothing(onRemoveRecipeFromMealPlanner),
            .onReplaceRecipeFromMealPlanner = orNothing(onReplaceRecipeFromMealPlanner),
        });
    };
    const auto fetchIfMissing = [recipeViewModel, request = TavlocoreRecipeContractEventFetchRecipeFromId{recipeId}] {
        // Checked on appearing, not when the view is built, so a card that comes back on screen
        // with its recipe does not fetch it again.
        if (!recipeViewModel->recipe.get()) recipeViewModel->setEventEvent(request);
    };
    const UIStateWrapperView content{
        .uiState = fieldOf(recipeViewModel->state.get(), &TavlocoreRecipeContractState::recipeState),
        .loadingView = recipeCardLoading.content({recipeCardDimensions}),
        .successView = when(recipe != nullptr, filledCard),
    };
    return HStack(content) | onAppear(fetchIfMissing) | runsWhileShown(recipeViewModel);
}

} // namespace tavlo
