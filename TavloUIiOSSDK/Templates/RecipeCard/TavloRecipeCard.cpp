/*
 * A recipe card and its loading skeleton are built on the same split: a price row of fixed height
 * at the bottom and a picture area in whatever height is left. The card layers a title, guests,
 * sponsor logo and like button over the picture, and puts the price and a basket button in the
 * row. Both user actions, opening the recipe and adding it to the basket, are wrapped so that the
 * callback receives the recipe's id.
 */
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloRecipeCard.h"

#include "TavloUIiOSSDK/Kit/Internal/HeartButton.h"
#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/PriceViews.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/RecipeFacts.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/TavloAddAllToBasketCTA.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

namespace tavlo::ui {
namespace {

constexpr double priceRowHeight = 70;
constexpr double narrowestCardForButtonText = 225;

/// Absent when the price row leaves no room.
std::optional<Size> pictureAreaOf(Size card) {
    // The comparison includes equality, so a picture area never has a height of zero or less. A
    // card 200 high leaves 130, one of exactly 70 leaves none.
    if (card.height <= priceRowHeight) return std::nullopt;
    return Size{card.width, card.height - priceRowHeight};
}

Action withIdOf(const Ref<TavlocoreRecipe>& recipe, const std::function<void(const std::string&)>& callback) {
    // Recipe and callback are captured by copy because the action runs on a later tap, when the
    // parameters may be gone. The id is read at that moment.
    return [recipe, callback] { callIfSet(callback, recipe->id); };
}

View priceRow(View price, View button) {
    return HStack(std::move(price), Spacer(), std::move(button))
        | frame({.height = priceRowHeight})
        | padding(Edge::horizontal, dimension().mlPadding);
}

std::optional<Url> logoAddress(const TavlocoreRecipe& recipe) {
    // Each link is tested before the next is followed, so the order of these conditions matters. A
    // recipe not marked as sponsored shows no logo even if it lists sponsors.
    if (!recipe.isSponsored || !recipe.relationships || !recipe.relationships->sponsors) return std::nullopt;
    const auto& sponsors = recipe.relationships->sponsors->data;
    // Only the first sponsor counts: if it has no attributes, later ones are not tried.
    if (sponsors.empty() || !sponsors.front() || !sponsors.front()->attributes) return std::nullopt;
    return Url::parse(sponsors.front()->attributes->logoUrl);
}

View sponsorLogo(const Url& address) {
    const auto onCapsule = [](const Image& logo) {
        // The capsule is added after the padding, so it reaches 8 points beyond the logo on each
        // side.
        return logo.resizable() | scaledToFit() | padding(8) | background(Capsule().fill(Color::white));
    };
    return AsyncImage(address, onCapsule) | squareFrame(60, trailing);
}

View topRow(const TavlocoreRecipe& recipe) {
    // The spacer belongs to the logo and pushes the heart to the far edge. Without a logo the row
    // is only as wide as the heart, and the trailing alignment of the column in `pictureArea` puts
    // it in the same place.
    return HStack(
        ifPresent(logoAddress(recipe), [](const Url& address) { return Group(sponsorLogo(address), Spacer()); }),
        heartButton(recipe.id));
}

View titleRow(const CatalogRecipeCardParameters& params) {
    return HStack(
        Text(title(params.recipe))
            | foregroundColor(TavloColor::white)
            | lirpFontStyle(fonts().bodyBigBoldStyle)
            | lineLimit(2)
            | multilineTextAlignment(leading)
            | minimumScaleFactor(0.75),
        Spacer(),
        TavloSmallGuestView{params.numberOfGuests});
}

View pictureArea(const CatalogRecipeCardParameters& params, Size size) {
    const auto filling = [size](const Image& picture) {
        // Filling can make the picture larger than the area in one direction, so the frame sets
        // the size first and the clip then cuts what sticks out.
        return picture.resizable() | scaledToFill() | fixedFrame(size) | clipped();
    };
    // Later layers lie on top: the gradient must stay between picture and texts, to darken the one
    // without dimming the others.
    const auto layers = ZStack(
        AsyncImage(pictureURL(params.recipe), filling) | contentShape(Rectangle()),
        LinearGradient{.from = Color::clear, .to = Color::black.opacity(0.3)},
        VStack({.alignment = trailing, .spacing = 0},
            topRow(*params.recipe) | padding(dimension().mPadding),
            Spacer(),
            titleRow(params) | padding(dimension().mlPadding)));
    return layers | fixedFrame(size) | clipped();
}

View basketButton(Action action, bool isCurrentlyInBasket) {
    const auto checked = [] { return tavloIcon(TavloIcons::basketCheck).resizable() | squareFrame(24); };
    const auto plain = [] { return tintedIcon(TavloIcons::basket, TavloColor::white, 24); };
    const auto radius = dimension().buttonCornerRadius;
    return Button(std::move(action), when(isCurrentlyInBasket, checked, plain))
        | padding(dimension().mlPadding)
        | background(isCurrentlyInBasket ? TavloColor::white : TavloColor::primary)
        | clipRounded(radius)
        | roundedOutline(isCurrentlyInBasket ? tavloColor(TavloColor::primary) : Color::clear, radius);
}

View callToAction(const CatalogRecipeCardParameters& params) {
    // Both forms of the button share this action, so the card's width changes the look but not
    // what a tap does.
    const auto action = withIdOf(params.recipe, params.onAddToBasket);
    const auto withText = [&] {
        return TavloAddAllToBasketCTA{
            .callToAction = action,
            .buttonText = Localization::recipeDetails().addAllProducts().localised(),
            .isCurrentlyInBasket = params.isCurrentlyInBasket,
        };
    };
    const auto iconOnly = [&] { return basketButton(action, params.isCurrentlyInBasket); };
    return when(params.recipeCardDimensions.width >= narrowestCardForButtonText, withText, iconOnly);
}

} // namespace

View TavloRecipeCard::content(const CatalogRecipeCardParameters& params) const {
    const auto& attributes = params.recipe->attributes;
    // The price in the recipe's own attributes wins, and `recipePrice` serves only when attributes
    // or price are missing. The recipe itself must be set, as it is dereferenced before this.
    const auto price = attributes && attributes->price ? attributes->price->pricePerServe : params.recipePrice;
    const auto card = VStack({.spacing = 0},
        ifPresent(pictureAreaOf(params.recipeCardDimensions), [&](Size size) { return pictureArea(params, size); }),
        priceRow(TavloPricePerPerson{price}, callToAction(params)));
    // Clip and outline use the same radius so that the border follows the corners. The outline
    // comes after the clip, which therefore cannot cut it.
    return card
        | onTapGesture(withIdOf(params.recipe, params.onShowRecipeDetails))
        | fixedFrame(params.recipeCardDimensions)
        | background(TavloColor::white)
        | clipRounded(dimension().lCornerRadius)
        | roundedOutline(TavloColor::border, dimension().lCornerRadius);
}

View TavloRecipeCardLoading::content(const RecipeCardLoadingParameters& params) const {
    const auto grey = tavloColor(TavloColor::lightBackground);
    const auto block = RoundedRectangle(dimension().mCornerRadius).fill(grey);
    const auto skeleton = VStack({.spacing = 0},
        ifPresent(pictureAreaOf(params.recipeCardDimensions), [&](Size size) { return grey | fixedFrame(size); }),
        priceRow(block | squareFrame(40), block | fixedFrame({100, 40})));
    return skeleton | fixedFrame(params.recipeCardDimensions) | clipRounded(12);
}

} // namespace tavlo::ui
