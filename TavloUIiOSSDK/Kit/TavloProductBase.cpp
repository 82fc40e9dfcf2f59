/*
 * Supplies the parts of a product row as static functions and one small counter, which the caller
 * arranges. They build views from their arguments and the kit's styling, and hand taps to the
 * caller's actions. None of them keeps state, so the caller holds the quantity, the lock and the
 * basket flag, and passes them in again after a change.
 */
#include "TavloUIiOSSDK/Kit/TavloProductBase.h"

#include "TavloUIiOSSDK/Kit/Internal/LoadingButton.h"
#include "TavloUIiOSSDK/Kit/Internal/MinusPlus.h"
#include "TavloUIiOSSDK/Kit/Internal/RoundedCorner.h"
#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Kit/ProductCapsules.h"
#include "tavlocore/QuantityFormatter.h"

namespace tavlo::ui {
namespace {

View textButton(const TavlocoreLocalisationKey& key, TavloColor color, Action action) {
    return Button(std::move(action),
        Text(key.localised()) | lirpFontStyle(fonts().bodyMediumBoldStyle) | foregroundColor(color));
}

// The frame comes after the background, so 48 points is the space that the button takes, not the
// size of the filled shape.
View addButton(Action onAddProduct) {
    return Button(std::move(onAddProduct),
        tintedIcon(TavloIcons::basket, TavloColor::white, 20)
            | padding(dimension().mlPadding)
            | roundedBackground(TavloColor::primary, dimension().buttonCornerRadius)
            | squareFrame(48));
}

} // namespace

// Wraps the shared content in a band of fixed height and rounds only its top corners, so its lower
// edge stays straight against what follows in the row. The text colour is set on the whole band
// because the content sets none.
View TavloProductBase::ingredientNameAndAmount(const std::string& ingredientName,
    const std::optional<std::string>& ingredientUnit, float ingredientQuantity, bool isInBasket) {
    return HStack(ingredientNameAndAmountContent(ingredientName, ingredientUnit, ingredientQuantity))
        | foregroundColor(isInBasket ? TavloColor::white : TavloColor::darkestGray)
        | frame({.height = 40})
        | background(isInBasket ? TavloColor::primary : TavloColor::lightBackground)
        | clipShape(RoundedCorner{dimension().mCornerRadius, Corner::topLeft | Corner::topRight});
}

View TavloProductBase::ingredientNameAndAmountContent(const std::string& ingredientName,
    const std::optional<std::string>& ingredientUnit, float ingredientQuantity) {
    // The group adds no layout of its own, so the spacer stretches within the caller's row and
    // pushes the amount to the far end.
    return Group(
        Text(capitalizingFirstLetter(ingredientName))
            | padding(dimension().mPadding)
            | lirpFontStyle(fonts().bodyBigBoldStyle),
        Spacer(),
        ifPresent(ingredientUnit, [&](const std::string& unit) {
            return Text(TavlocoreQuantityFormatter::companion().readableFloatNumberValue(ingredientQuantity, unit))
                | padding(dimension().mPadding)
                | lirpFontStyle(fonts().bodyMediumStyle);
        }));
}

View TavloProductBase::productImage(const std::string& pictureURL, double width, double height) {
    const auto sized = frame({.width = width, .height = height});
    const auto picture = [&](const Url& url) {
        return AsyncImage(url, [](const Image& image) { return image.resizable() | scaledToFill(); })
            | sized
            | padding(dimension().mPadding);
    };
    // Only parsing decides between picture and pan. A well-formed address whose picture fails to
    // load is left to the asynchronous image and does not bring up the pan.
    return ifPresent(Url::parse(pictureURL), picture, [&] { return tavloIcon(TavloIcons::pan) | sized; });
}

// The brand's line depends on the optional having a value, so a brand that is present but empty
// still makes a line. The optional is read inside the lambda, to keep an absent brand from being
// dereferenced.
View TavloProductBase::productTitleDescriptionWeightReplace(const std::optional<std::string>& brand,
    const std::string& name, const std::string& capacity, bool isSponsored, Action onChooseProduct) {
    const auto replaceItem = Localization::recipeDetailsProduct().replaceItem();
    const auto column = VStack({.alignment = leading},
        when(brand.has_value(), [&] { return Text(*brand) | lirpFontStyle(fonts().bodySmallBoldStyle); }),
        Text(name) | lirpFontStyle(fonts().bodySmallStyle),
        HStack(IngredientUnitBubble{capacity}, when(isSponsored, TavloSponsoredTag())),
        textButton(replaceItem, TavloColor::primary, std::move(onChooseProduct)));
    return column
        | fullWidth(leading)
        | padding(Edge::horizontal, dimension().mlPadding)
        | padding(Edge::top, dimension().mPadding);
}

View TavloProductBase::productPrice(const std::string& formattedProductPrice) {
    return Text(formattedProductPrice)
        | lirpFontStyle(fonts().titleBigStyle)
        | foregroundColor(TavloColor::primaryText);
}

View TavloProductBase::showNumberOfSharedRecipes(std::int64_t numberOfOtherRecipesSharingThisIngredient) {
    // Leaving here skips the padded band as well as the text, so a count of 0 or 1 leaves no empty
    // strip; 2 is the first count shown.
    if (numberOfOtherRecipesSharingThisIngredient < 2) return EmptyView();
    const auto text = countedText(&TavlocoreRecipeDetailsProductI18N::productsSharedRecipeNumberOfProducts,
        numberOfOtherRecipesSharingThisIngredient);
    return HStack(Text(text) | lirpFontStyle(fonts().bodySmallStyle) | foregroundColor(TavloColor::grayText))
        | fullWidth()
        | padding(Edge::vertical, dimension().mPadding)
        | background(TavloColor::lightBackground);
}

View TavloProductBase::ignoreOrAddProduct(bool lockButton, Action onIgnoreProduct, Action onAddProduct) {
    const auto ignoreProduct = Localization::recipeDetailsProduct().ignoreProduct();
    return Group(
        textButton(ignoreProduct, TavloColor::grayText, std::move(onIgnoreProduct)),
        when(lockButton, LoadingButton(), [&] { return addButton(onAddProduct); }));
}

View TavloProductBase::ProductCounter::body() const {
    // Copies the whole counter, since a tap can come after this struct is gone. The request is
    // counted from that copy: at 3 a plus asks for 4, and asks for 4 again until the owner passes
    // in a new quantity. At 0 a minus asks for -1, which the owner has to deal with.
    const auto ask = [counter = *this](std::int64_t step) {
        // Calling an empty std::function throws, so without a handler a tap does nothing.
        if (counter.updateQuantity) counter.updateQuantity(counter.productQuantity + step);
    };
    // A single digit gets at least 10 points, the size of the ring, so the buttons hardly move
    // when one replaces the other.
    const auto quantity = when(isLocked,
        ProgressLoader(TavloColor::standardDarkText, 10),
        Text(std::to_string(productQuantity)) | frame({.minWidth = 10}));
    const MinusPlus row{
        .centre = quantity | foregroundColor(TavloColor::primary),
        .onStep = ask,
        .label = [](TavloIcons icon) { return tintedIcon(icon, TavloColor::standardDarkText); },
        .isDisabled = isLocked,
    };
    return row | padding(dimension().mPadding);
}

} // namespace tavlo::ui
