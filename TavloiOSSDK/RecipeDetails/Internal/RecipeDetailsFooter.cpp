/*
 * Gathers what a footer template shows from two view models: one wrapping the core's footer model
 * that is handed in, and a price model made here for the sticker price. Both are kept as state
 * across redraws and listen between appearance and disappearance. A change of recipe, mode or
 * guest count sends a new request to the same price model.
 */
#include "TavloiOSSDK/RecipeDetails/Internal/RecipeDetailsFooter.h"

#include "TavloiOSSDK/Kit/Quantities.h"
#include "TavloiOSSDK/ViewModels/Internal/PriceVM.h"
#include "TavloiOSSDK/ViewModels/Internal/RecipeDetailsFooterVM.h"

namespace tavlo {
namespace {

/// What the sticker price depends on.
struct PriceRequest {
    std::string recipeId;
    bool cookOnlyMode = false;
    std::int32_t guests = 0;

    // The meal planner request carries no guest count, so the price asked for in that mode does
    // not depend on it.
    void sendTo(PriceVM& priceVM) const {
        if (cookOnlyMode)
            priceVM.setRecipeForMealPlannerRecipeId(recipeId);
        else
            priceVM.setRecipeRecipeId(recipeId, guests);
    }

    // Decides when onChange below asks again, so a field added to this struct also becomes a
    // reason for a new request.
    bool operator==(const PriceRequest&) const = default;
};

} // namespace

View RecipeDetailsFooter::body(Context& context) const {
    // Built before the models because the price model's first request needs it.
    const PriceRequest request{recipeId, cookOnlyMode, footerViewModel->currentState().guests.value_or(defaultGuests)};
    const auto footerVM = context.stateObject<RecipeDetailsFooterVM>(footerViewModel);
    // The first request goes out while the model is made; later ones come from onChange.
    const auto priceVM = context.stateObject([&] {
        auto model = std::make_shared<PriceVM>();
        request.sendTo(*model);
        return model;
    });

    const auto& instance = footerVM->instance;
    const auto& state = footerVM->state.get();
    const auto& pricing = priceVM->pricing.get();
    const auto content = [&](const TavlocoreIngredientStatus& ingredientsStatus) {
        // Totals not known yet are passed as 0, and an absent price status as loading.
        return footerContent.content({
            .totalPriceOfProductsAdded = footerVM->price.get().value_or(0),
            .totalPriceOfProductsAddedPerGuest = footerVM->pricePerGuest.get().value_or(0),
            .totalPriceOfRemainingProducts = footerVM->priceForRemainingProduct.get().value_or(0),
            .recipeStickerPrice = pricing ? pricing->price : 0,
            .numberOfGuests = state ? state->guests.value_or(defaultGuests) : defaultGuests,
            .priceStatus = footerVM->priceStatus.get().value_or(TavlocoreComponentUiState::loading),
            .ingredientsStatus = ingredientsStatus,
            .isAddingAllIngredients = footerVM->isAddingAllIngredients.get(),
            .cookOnlyMode = cookOnlyMode,
            .currentSelectedTab = currentSelectedTab.get(),
            .callToAction = [instance] {
                instance->setEventEvent(TavlocoreDynamicRecipeDetailFooterContractEventOnTapContinueShopping());
            },
        });
    };
    const auto start = [instance, priceVM] {
        instance->registerListeners();
        priceVM->registerListeners();
    };
    const auto stop = [instance, priceVM] {
        instance->dispose();
        priceVM->dispose();
    };
    // Without an ingredient status the stack is empty, but it still carries the hooks that start
    // the listeners, and through them the status can arrive.
    return VStack(ifPresent(footerVM->ingredientStatus.get(), content))
        | onAppear(start)
        | onDisappear(stop)
        | onChange(request, [priceVM](const PriceRequest& changed) { changed.sendTo(*priceVM); });
}

} // namespace tavlo
