/*
 * Draws a like icon over a background shape and passes taps to a view model made for one recipe
 * id. The tap handler sets no view state itself: the icon is picked from the model's isLiked value
 * each time body runs. Listeners are registered on appearance and released on disappearance.
 */
#include "TavloiOSSDK/RecipeCard/LikeButton.h"

#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/ViewModels/Internal/LikeButtonVM.h"

namespace tavlo {
namespace {

View styledLikeIcon(const Image& icon, const std::optional<Color>& iconColor, Size iconSize) {
    // A single colour can be applied only to a template image, which keeps just the icon's shape.
    const auto styled = iconColor ? icon.asTemplate().resizable() | foregroundColor(*iconColor) : icon.resizable();
    return styled | scaledToFill() | fixedFrame(iconSize);
}

View likeContent(const LikeButtonInfo& info, bool isLiked) {
    // The id differs between liked and unliked, so a toggle swaps one icon view for another
    // instead of updating it in place.
    return ZStack(
        info.backgroundShape | fixedFrame(info.backgroundSize) | foregroundColor(info.backgroundColor),
        styledLikeIcon(isLiked ? info.likedIcon : info.unlikedIcon, info.iconColor, info.iconSize) | id(isLiked));
}

/// The button of one recipe.
struct RecipeLike {
    LikeButtonInfo info;

    View body(Context& context) const {
        const auto viewModel = context.stateObject<LikeButtonVM>(info.recipeId);
        const auto toggle = [viewModel] { withAnimation([&] { viewModel->instance->toggleLike(); }); };
        // Disposing alone would leave the instance in the core's factory, which is keyed by recipe
        // id.
        const auto release = [viewModel] {
            viewModel->instance->dispose();
            TavlocoreLikeButtonViewModelFactory().abolishInstanceKey(viewModel->recipeId);
        };
        const auto content = likeContent(info, viewModel->isLiked.get());
        // The loading view is the same picture without the tap gesture, so no toggle is sent
        // before the state is known.
        const UIStateWrapperView button{
            .uiState = fieldOf(viewModel->state.get(), &TavlocoreRecipeLikeContractState::isLiked),
            .loadingView = content,
            .successView = content | onTapGesture(toggle),
        };
        return button | onAppear([viewModel] { viewModel->instance->registerListeners(); }) | onDisappear(release);
    }
};

} // namespace

View LikeButton::body() const {
    // A card may be given another recipe in the same place, and its heart must not go on liking the old one.
    return RecipeLike{likeButtonInfo} | id(likeButtonInfo.recipeId);
}

} // namespace tavlo
