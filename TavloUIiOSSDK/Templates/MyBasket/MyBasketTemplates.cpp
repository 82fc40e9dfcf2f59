#include "TavloUIiOSSDK/Templates/MyBasket/MyBasketTemplates.h"

#include "TavloUIiOSSDK/Kit/Internal/SlidingTabs.h"
#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/RecipeCard/PriceViews.h"

namespace tavlo::ui {
namespace {

struct CallToAction {
    std::string buttonText;
    bool disableButton = false;
    Action callToAction;

    View body() const {
        const auto label = Text(buttonText)
            | foregroundColor(TavloColor::standardLightText)
            | lirpFontStyle(fonts().subtitleStyle);
        return Button(callToAction, label)
            | padding(Edge::vertical, dimension().mlPadding)
            | padding(Edge::horizontal, dimension().lPadding)
            | roundedBackground(TavloColor::primary, dimension().buttonCornerRadius)
            | disabled(disableButton);
    }
};

View totalAndOrderButton(const MyBasketFooterParameters& params) {
    using enum TavlocoreComponentUiState;
    const bool isPending = params.basketStatus == loading || params.basketStatus == idle;
    return Group(
        when(isPending, ProgressLoader(Color::primary, 24), PriceInMyBasket{currencyFormatted(params.totalPrice)}),
        Spacer(0),
        CallToAction{
            .buttonText = "Passer Commande",
            .disableButton = isPending || params.basketStatus == empty,
            .callToAction = params.submitOrder,
        });
}

} // namespace

View TavloMyBasketSwapper::content(const MyBasketSwapperParameters& params) const {
    using enum SelectedMyBasketPage;
    const auto& selection = params.selection;
    const bool showsRecipes = selection.get() == recipes;
    const auto rounded = clipRounded(4);
    const SlidingTabs tabs{
        .leadingTab = {Localization::myBasket().recipes().localised(), [selection] { selection.set(recipes); }},
        .trailingTab = {Localization::myBasket().products().localised(), [selection] { selection.set(products); }},
        .isLeadingSelected = showsRecipes,
        .height = 40,
        .track = Rectangle().fill(tavloColor(TavloColor::lightBackground)) | rounded,
        .highlight = Rectangle().fill(tavloColor(TavloColor::white))
            | rounded
            | padding(Edge::vertical | (showsRecipes ? Edge::leading : Edge::trailing), 4),
        .highlightEffect = shadow({.color = tavloColor(TavloColor::lighterGray), .radius = 2}),
        .activeColor = TavloColor::primary,
        .inactiveColor = TavloColor::grayText,
    };
    return tabs | rounded | padding(Edge::horizontal, 16);
}

View TavloMyBasketFooter::content(const MyBasketFooterParameters& params) const {
    const bool hasTotal = params.totalPrice > 0;
    return HStack({.spacing = 0}, when(hasTotal, [&] { return totalAndOrderButton(params); }))
        | padding(dimension().lPadding)
        | fullWidth()
        | frame({.height = params.heightOfFooter})
        | background(hasTotal ? Color::white : Color::clear);
}

View TavloMyBasketOpenItemSelectorCTA::content(const BaseButtonParameters& params) const {
    const auto label = Text(Localization::myBasket().addAProduct().localised())
        | lirpFontStyle(fonts().bodyStyle)
        | foregroundColor(TavloColor::primary);
    const auto box = VStack(
        Text(params.buttonText) | lirpFontStyle(fonts().bodyStyle) | foregroundColor(TavloColor::primaryText),
        Button(params.onButtonAction, label)
            | padding(Edge::horizontal, dimension().mPadding)
            | padding(Edge::vertical, dimension().sPadding)
            | overlay(Capsule().stroke(tavloColor(TavloColor::primary)))
            | padding(dimension().mPadding));
    return box
        | padding()
        | fullWidth()
        | roundedBackground(TavloColor::lightBackground, dimension().mCornerRadius)
        | padding();
}

} // namespace tavlo::ui
