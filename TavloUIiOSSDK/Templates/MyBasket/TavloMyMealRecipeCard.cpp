#include "TavloUIiOSSDK/Templates/MyBasket/TavloMyMealRecipeCard.h"

#include "TavloUIiOSSDK/Kit/Internal/TrashIcon.h"
#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/RecipeFacts.h"
#include "TavloiOSSDK/ViewModels/RecordExtensions.h"

namespace tavlo::ui {
namespace {

View pictureBlock(const MyMealRecipeCardParameters& params) {
    const double side = params.recipeCardDimensions.height - 2 * dimension().mlPadding;
    const auto square = [side](const Image& image) {
        return image.resizable() | scaledToFill() | squareFrame(side) | clipRounded(dimension().mCornerRadius);
    };
    const auto layers = ZStack({.alignment = bottomTrailing},
        AsyncImage(pictureURL(params.recipe), square),
        TavloSmallGuestView{params.numberOfGuests} | padding(dimension().mPadding));
    // Without a picture the layers are only as high as the badge, which stays in its corner.
    return layers | squareFrame(side, bottomTrailing) | clipped();
}

View titleRow(const MyMealRecipeCardParameters& params) {
    const auto trash = trashIcon(TavloColor::grayText);
    return HStack({.alignment = top},
        Text(title(params.recipe))
            | lirpFontStyle(fonts().titleStyle)
            | lineLimit(2)
            | minimumScaleFactor(0.8)
            | frame({.height = 40}),
        Spacer(),
        Button(params.onDeleteRecipe, when(params.isDeleting, ProgressLoader(TavloColor::primary, 20), trash)));
}

View detail(std::string text) {
    return Text(std::move(text)) | lirpFontStyle(fonts().bodyMediumBoldStyle) | foregroundColor(TavloColor::grayText);
}

struct PricePerPersonView {
    double price = 0;
    std::int64_t numberOfGuests = 0;

    View body() const {
        return VStack({.alignment = leading},
            Text(currencyFormatted(price))
                | lirpFontStyle(fonts().titleStyle)
                | foregroundColor(TavloColor::primary)
                | multilineTextAlignment(leading),
            HStack({.alignment = bottom, .spacing = 2},
                detail(pricePerPerson(price, numberOfGuests)) | multilineTextAlignment(leading),
                detail(Localization::myMeals().perPerson().localised())));
    }
};

View seeProductsButton(const Action& showDetails) {
    const auto label = Text(Localization::myMeals().seeProducts().localised())
        | foregroundColor(TavloColor::standardDarkText)
        | lirpFontStyle(fonts().bodyStyle);
    return Button(showDetails, label)
        | padding(dimension().mlPadding)
        | fullWidth()
        | frame({.maxHeight = 40})
        | roundedBackground(TavloColor::lightGray, dimension().buttonCornerRadius);
}

} // namespace

View TavloMyMealRecipeCard::content(const MyMealRecipeCardParameters& params) const {
    const auto showDetails = [show = params.onShowRecipeDetails, recipe = params.recipe] {
        callIfSet(show, recipe->id);
    };
    const auto column = VStack({.alignment = leading, .spacing = dimension().mPadding},
        titleRow(params),
        detail(countedText(&TavlocoreMyMealsI18N::productsNumberOfProducts, params.numberOfProductsInRecipe)),
        PricePerPersonView{params.recipePrice, params.numberOfGuests},
        seeProductsButton(showDetails));
    const auto row = HStack(
        pictureBlock(params),
        Spacer() | frame({.width = dimension().mPadding}),
        column | fullWidth());
    return row
        | padding(dimension().mPadding)
        | onTapGesture(showDetails)
        | frame({.height = params.recipeCardDimensions.height})
        | fullWidth()
        | clipRounded(dimension().mCornerRadius)
        | roundedOutline(TavloColor::border, 12)
        | padding(Edge::horizontal, dimension().mPadding);
}

} // namespace tavlo::ui
