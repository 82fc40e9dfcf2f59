#pragma once

// The slots of the recipe details page. Those of its product rows are in ProductSlots.h.

#include "Platform/Foundation/Url.h"
#include "Platform/Foundation/Uuid.h"
#include "TavloiOSSDK/Kit/Slot.h"
#include "TavloiOSSDK/RecipeDetails/SelectedControlPage.h"
#include "tavlocore/Records/Recipe.h"
#include "tavlocore/ViewModels/DynamicRecipeDetailFooterViewModel.h"

namespace tavlo {

/// A short fact about the recipe, for its header.
struct RecipeDetailTags {
    /// For the times and the difficulty.
    std::optional<Image> tavloIcon{};
    /// For the recipe's own tags.
    std::optional<Url> iconUrl{};
    std::string text{};
    /// What kind of fact it is.
    std::string tagName{};
    /// Tells apart tags that read alike. It is not kept from one drawing to the next.
    std::string id = makeUuid();
};

struct RecipeDetailsHeaderParameters {
    std::optional<std::string> mediaURL{};
    std::string title{};
    std::int64_t difficulty = 1;
    /// Durations read "15m", "1h30m" or "0m".
    std::string totalTime{};
    std::string preparationTime{};
    std::string cookingTime{};
    std::string restingTime{};
    bool isLikeEnabled = true;
    std::string recipeId{};
    /// Whom the recipe is written for.
    std::int64_t recipeGuests = 0;
    std::int64_t currentGuests = 0;
    bool guestUpdating = false;
    bool isForMealPlanner = false;
    std::vector<RecipeDetailTags> tags{};
    Action onRecipeDetailsClosed{};
    /// The page sets no bounds.
    std::function<void(std::int64_t)> onUpdateGuests{};
};
template <class T>
concept RecipeDetailsHeaderProtocol = Template<T, RecipeDetailsHeaderParameters>;
using TypeSafeRecipeDetailsHeader = Slot<RecipeDetailsHeaderParameters>;

struct RecipeDetailsSponsorParameters {
    Ref<TavlocoreSponsor> sponsor{};
    Action onSponsorTapped{};
};
template <class T>
concept RecipeDetailsSponsorProtocol = Template<T, RecipeDetailsSponsorParameters>;
using TypeSafeRecipeDetailsSponsor = Slot<RecipeDetailsSponsorParameters>;

struct RecipeDetailsSelectedControlParameters {
    /// Writing it switches the page's tab.
    Binding<SelectedControlPage> selection;
};
template <class T>
concept RecipeDetailsSelectedControlProtocol = Template<T, RecipeDetailsSelectedControlParameters>;
using TypeSafeRecipeDetailsSelectedControl = Slot<RecipeDetailsSelectedControlParameters>;

struct RecipeDetailsIngredientsParameters {
    List<TavlocoreIngredient> ingredients{};
    /// Whom the ingredients' quantities are written for.
    std::int64_t recipeGuests = 0;
    std::int64_t currentGuests = 0;
};
template <class T>
concept RecipeDetailsIngredientsProtocol = Template<T, RecipeDetailsIngredientsParameters>;
using TypeSafeRecipeDetailsIngredients = Slot<RecipeDetailsIngredientsParameters>;

struct RecipeDetailsStepsParameters {
    /// The template's to use. It is -1, for none, each time the cooking tab opens.
    Binding<std::int64_t> activeStep;
    List<TavlocoreRecipeStep> steps{};
};
template <class T>
concept RecipeDetailsStepsProtocol = Template<T, RecipeDetailsStepsParameters>;
using TypeSafeRecipeDetailsSteps = Slot<RecipeDetailsStepsParameters>;

struct RecipeDetailsFooterParameters {
    double totalPriceOfProductsAdded = 0;
    double totalPriceOfProductsAddedPerGuest = 0;
    double totalPriceOfRemainingProducts = 0;
    /// Of the whole recipe with its proposed products. 0 until it is known.
    double recipeStickerPrice = 0;
    std::int64_t numberOfGuests = 0;
    TavlocoreComponentUiState priceStatus = TavlocoreComponentUiState::loading;
    TavlocoreIngredientStatus ingredientsStatus{};
    bool isAddingAllIngredients = false;
    /// The page was opened from the meal planner, and offers no shopping.
    bool cookOnlyMode = false;
    SelectedControlPage currentSelectedTab = SelectedControlPage::shopping;
    /// Adds the remaining products; with none left, closes the page.
    Action callToAction{};
};
template <class T>
concept RecipeDetailsFooterProtocol = Template<T, RecipeDetailsFooterParameters>;
using TypeSafeRecipeDetailsFooter = Slot<RecipeDetailsFooterParameters>;

} // namespace tavlo
