/*
 * Shows suggested recipes for a product id or for criteria in a grid that scrolls sideways. The
 * view model is made with the value; body observes it, and appearing sends the request built from
 * the subject. The answer comes back as a state, which picks the view, and as suggestions, which
 * fill the cards.
 */
#include "TavloiOSSDK/RecipeCard/RecipeCarousel.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"
#include "TavloiOSSDK/ViewModels/Internal/RecipeCarouselVM.h"
#include "tavlocore/Saturated.h"

namespace tavlo {
namespace {

TavlocoreRecipeCarouselContractEvent request(const RecipeCarousel::Subject& subject, std::int32_t count) {
    if (const auto* productId = std::get_if<std::string>(&subject)) {
        return TavlocoreRecipeCarouselContractEventGetRecipeSuggestionsFromId{*productId, count};
    }
    // Subject has just two alternatives, so what is not an id must be criteria.
    const auto& criteria = std::get<TavlocoreSuggestionsCriteria>(subject);
    return TavlocoreRecipeCarouselContractEventGetRecipeSuggestionsFromCriteria{criteria, count};
}

} // namespace

RecipeCarousel::RecipeCarousel(Shared<const RecipeCarouselParametersProtocol> params,
    BaseViewsProtocol baseViews, RecipesCarouselGridConfig gridConfig, std::int64_t numberOfResults, Subject subject)
    : params_(std::move(params))
    , baseViews_(std::move(baseViews))
    , gridConfig_(gridConfig)
    , subject_(std::move(subject))
    , numberOfResults_(numberOfResults)
    , recipeCarouselVM_(std::make_shared<RecipeCarouselVM>()) {}

View RecipeCarousel::body(Context& context) const {
    const auto model = context.observe(recipeCarouselVM_);
    const auto uiState = fieldOf(model->state.get(), &TavlocoreRecipeCarouselContractState::suggestions);
    // A new model appears as a new view. Otherwise it would never be asked, and would load for ever.
    const auto content = stateContent(baseViews_, uiState, grid())
        | onAppear(askAndStart())
        | onDisappear([model] { model->dispose(); })
        | id(model);
    return overBackground(baseViews_.background, content);
}

Action RecipeCarousel::askAndStart() const {
    // The model and the finished event are captured by value, since the action runs after body has
    // returned and must not lean on this carousel value.
    return [model = recipeCarouselVM_, event = request(subject_, saturated(numberOfResults_))] {
        // Coming back on screen with cards in place asks nothing, while a model that still has no
        // suggestions is asked again.
        if (model->suggestions.get().empty()) model->setEventEvent(event);
        model->registerListeners();
    };
}

View RecipeCarousel::grid() const {
    const auto size = gridConfig_.recipeCardDimensions;
    // The grid adds no spacing because the insets of the cards make the gaps: a spacing width of 8
    // leaves 16 between neighbours.
    const auto cards = LazyHGrid({.rows = gridConfig_.numberOfRows, .rowHeight = size.height, .spacing = 0},
        recipeCards(recipeCarouselVM_->suggestions.get(), *params_, size, gridInsets(gridConfig_.spacing)));
    return ScrollView({.axes = Axes::horizontal, .showsIndicators = gridConfig_.showsIndicators}, cards);
}

} // namespace tavlo
