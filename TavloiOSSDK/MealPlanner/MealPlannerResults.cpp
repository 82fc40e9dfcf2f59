/*
 * Lays out the results page: a toolbar, one slot for each planned meal, and a footer over the
 * scrolling content. `body` gathers the page's state and its two models into one `PlanEditor`, and
 * the callbacks hold copies of it that share that state. The meals model decides what is shown and
 * fills the slots, while the form model holds the criteria and the error flag. Actions go through
 * the editor, and the models' changes bring the page up to date.
 */
#include "TavloiOSSDK/MealPlanner/MealPlannerResults.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"
#include "TavloiOSSDK/MealPlanner/Internal/PlanEditor.h"

namespace tavlo {
namespace {

using GridConfig = MealPlannerRecipesListGridConfig;

std::string errorMessage() {
    return Localization::myBudget().noResultsForBudget().localised();
}

View toolbar(const PlanEditor& editor) {
    const auto content = editor.params->toolbar.content({
        .mealPlannerCriteria = binding(editor.formViewModel, &MealPlannerFormVM::mealPlannerCriteria),
        .numberOfResults = editor.numberOfResults(),
        .activelyEditingCriteria = editor.activelyEditingCriteria,
        .activelyEditingTextField = editor.activelyUpdatingTextField,
        .isLoadingRecipes = editor.isLoadingRecipes,
        .onValidateTapped = [editor] { editor.validateCriteria(); },
    });
    return content
        | sendsCriteria(editor.formViewModel)
        | onTapGesture([editor] { editor.startEditingCriteria(); })
        | padding(dimension().lPadding);
}

// `card` and `placeholder` capture by reference and must be used before this returns. The
// callbacks inside them run later, at a tap, and so hold copies.
View slot(const PlanEditor& editor, const GridConfig& grid, const TavlocoreMeals& meals, std::size_t index) {
    const auto& params = editor.params;
    const auto card = [&](const TavlocoreMealPlannerRecipe& meal) {
        const MealPlannerRecipeCard content{
            .recipeId = meal.recipeId,
            .recipeCard = params->recipeCard,
            .recipeCardLoading = params->recipeCardLoading,
            .recipeCardDimensions = grid.recipeCardDimensions,
            .onShowRecipeDetails = [params](const auto& id) { callIfSet(params->actions.onShowRecipeDetails, id); },
            .onRemoveRecipeFromMealPlanner = [editor, meal, index] { editor.removeRecipe(meal.recipeId, index); },
            .onReplaceRecipeFromMealPlanner = [editor, meal, index] { editor.replaceRecipe(meal, index); },
        };
        // A card keeps its fetched recipe while it keeps its place. With the recipe as identity, a
        // slot going from one recipe to another gets a new card, which fetches its own.
        return content | id(meal.recipeId);
    };
    const auto placeholder = [&] {
        return params->placeholder.content({
            .recipeCardDimensions = grid.recipeCardDimensions,
            .onTapGesture = [editor, index] { editor.fillEmptySlot(index); },
        });
    };
    return VStack({.spacing = 0}, ifPresent(meals[index], card, placeholder))
        | frame({.height = grid.recipeCardDimensions.height})
        | gridInsets(grid.spacing);
}

View slots(const PlanEditor& editor, const GridConfig& grid, const TypeSafeLoading& loading) {
    const auto& meals = editor.viewModel->meals.get();
    const auto content = when(editor.isLoadingRecipes.get(),
        Group(Spacer() | frame({.height = 100}), loading.content({})),
        ForEach(meals.size(), [editor, grid, meals](std::size_t index) { return slot(editor, grid, meals, index); }));
    // Watches from the outer stack, which stays in place while the loading view stands in for the
    // slots.
    return VStack({.spacing = 0}, content) | onChange(meals, [editor] { editor.onMealsChanged(); });
}

View footer(const PlanEditor& editor, double height) {
    return editor.params->footer.content({
        .mealPlannerCriteria = editor.formViewModel->mealPlannerCriteria.get(),
        .heightOfFooter = height,
        .budgetSpent = binding(editor.viewModel, &MealPlannerMealsVM::totalPrice),
        .onValidateTapped = [editor] { editor.validatePlan(); },
    });
}

View results(const PlanEditor& editor, const GridConfig& grid, const TypeSafeLoading& loading) {
    const auto column = VStack(
        toolbar(editor),
        when(editor.formViewModel->errorAppeared.get(), [] { return Text(errorMessage()); }),
        slots(editor, grid, loading),
        Spacer() | frame({.height = grid.heightOfFooter}));
    return ZStack(
        VStack(ScrollView({.onRefresh = [editor] { editor.fetchRecipes(); }}, column)),
        VStack(Spacer(), footer(editor, grid.heightOfFooter)));
}

} // namespace

View MealPlannerResults::body(Context& context) const {
    const PlanEditor editor{
        .params = params,
        .isLoadingRecipes = context.state(false),
        .activelyUpdatingTextField = context.state(false),
        .activelyEditingCriteria = context.state(false),
        .replacingRecipe = context.state(false),
        .viewModel = context.stateObject<MealPlannerMealsVM>(),
        .formViewModel = context.stateObject([&] { return makeCriteriaModel(mealPlannerCriteria); }),
    };
    const UIStateWrapperView content{
        .uiState = fieldOf(editor.viewModel->state.get(), &TavlocoreMealPlannerMealsContractState::meals),
        .loadingView = baseViews.loading.content({}),
        .emptyView = params->emptyResults.content({editor.formViewModel->mealPlannerCriteria.get(), errorMessage()}),
        .successView = results(editor, gridConfig, baseViews.loading),
    };
    // Only listens. `fetchRecipes` is left to the toolbar and the pull, so coming back from the
    // picker does not replace the plan.
    const auto start = [editor] {
        editor.viewModel->registerListeners();
        editor.formViewModel->registerListeners();
    };
    // Undoes `start` for both models, and the next appearance registers them again.
    const auto stop = [editor] {
        editor.viewModel->dispose();
        editor.formViewModel->dispose();
    };
    return overBackground(baseViews.background, content) | onAppear(start) | onDisappear(stop);
}

} // namespace tavlo
