#include "TavloUIiOSSDK/Templates/MealPlanner/TavloMealPlannerRecipeCard.h"

#include "TavloUIiOSSDK/Kit/Internal/HeartButton.h"
#include "TavloUIiOSSDK/Kit/Internal/TrashIcon.h"
#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/RecipeFacts.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

namespace tavlo::ui {
namespace {

constexpr double pictureWidth = 150;
constexpr double linePlaceholderHeight = 13;
constexpr double linePlaceholderCornerRadius = 18;

View pictureBlock(const Ref<TavlocoreRecipe>& recipe, double height) {
    const auto filling = [height](const Image& picture) {
        return picture.resizable()
            | scaledToFill()
            | frame({.minWidth = 0, .maxWidth = infinity})
            | frame({.height = height});
    };
    const auto layers = ZStack({.alignment = topTrailing},
        AsyncImage(pictureURL(recipe), filling),
        heartButton(recipe->id) | padding(dimension().lPadding));
    return layers | frame({.width = pictureWidth}) | clipped();
}

View actionRow(const MealPlannerRecipeCardParameters& params) {
    const auto replace = Text(Localization::basket().swapProduct().localised())
        | foregroundColor(TavloColor::primary)
        | lirpFontStyle(fonts().bodyMediumBoldStyle)
        | padding(dimension().lPadding)
        | onTapGesture(params.onReplaceRecipeFromMealPlanner);
    const auto remove = trashIcon(TavloColor::danger)
        | padding(dimension().mPadding)
        | onTapGesture(params.onRemoveRecipeFromMealPlanner);
    return HStack(replace, Spacer(), remove) | fullWidth();
}

View textColumn(const MealPlannerRecipeCardParameters& params) {
    const auto column = VStack({.spacing = dimension().mPadding},
        Text(title(params.recipe))
            | lirpFontStyle(fonts().bodyMediumBoldStyle)
            | lineLimit(2)
            | multilineTextAlignment(leading)
            | frame({.height = 50}),
        HStack({.spacing = dimension().sPadding},
            TavloRecipeDifficulty{difficulty(params.recipe)},
            TavloRecipePreparationTime{params.recipe->cookingTimeIos}),
        actionRow(params));
    return column | padding(Edge::horizontal, dimension().lPadding);
}

View greyBlock(Size size, double cornerRadius) {
    return RoundedRectangle(cornerRadius).fill(tavloColor(TavloColor::lightBackground)) | fixedFrame(size);
}

View greyLine(double width) {
    return greyBlock({width, linePlaceholderHeight}, linePlaceholderCornerRadius);
}

struct IconAndTextLoadingView {
    static constexpr double linePlaceholderWidth = 44;
    static constexpr double iconPlaceholderWidth = 18;
    static constexpr double iconPlaceholderHeight = 22;
    static constexpr double iconPlaceholderCornerRadius = 22;

    View body() const {
        return VStack(
            greyBlock({iconPlaceholderWidth, iconPlaceholderHeight}, iconPlaceholderCornerRadius),
            greyLine(linePlaceholderWidth));
    }
};

/// Fades in and out for as long as it is on screen.
struct Pulsing {
    View content;

    View body(Context& context) const {
        const auto isOpaque = context.state(false);
        const auto start = [isOpaque] {
            withAnimation(Animation::easeInOut(Seconds(1.3)).repeatForever(true), [&] { isOpaque.set(true); });
        };
        return content
            | opacity(isOpaque.get() ? 1 : 0.25)
            | opacityTransition()
            | onAppear(start)
            | onDisappear([isOpaque] { isOpaque.set(false); });
    }
};

} // namespace

View TavloMealPlannerRecipeCard::content(const MealPlannerRecipeCardParameters& params) const {
    const auto height = params.recipeCardDimensions.height;
    const auto card = VStack({.spacing = 0},
        Divider(),
        HStack({.spacing = 0}, pictureBlock(params.recipe, height), textColumn(params)),
        Divider());
    return card
        | onTapGesture([params] { callIfSet(params.onShowRecipeDetails, params.recipe->id); })
        | fullWidth()
        | frame({.height = height});
}

View TavloMealPlannerRecipeCardLoading::content(const RecipeCardLoadingParameters& params) const {
    const auto lines = VStack({.spacing = dimension().xlPadding},
        VStack(greyLine(140), greyLine(160)),
        HStack({.spacing = dimension().xlPadding}, IconAndTextLoadingView(), IconAndTextLoadingView()),
        greyLine(70));
    const auto skeleton = HStack({.alignment = top, .spacing = 0},
        Rectangle().fill(tavloColor(TavloColor::lightBackground)) | frame({.width = pictureWidth}),
        lines | fullWidth() | padding(Edge::top, dimension().lPadding));
    return Pulsing{skeleton | fullWidth() | frame({.height = params.recipeCardDimensions.height}) | redacted()};
}

} // namespace tavlo::ui
