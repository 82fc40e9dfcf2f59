/*
 * The pieces of a left-out ingredient's card are built here: a band with name and amount, a fixed
 * sentence, and a button. The caller makes band and button and hands them to the card, which puts
 * the sentence between them, so templates can vary the parts and keep the frame.
 */
#include "TavloUIiOSSDK/Templates/RecipeDetails/Internal/LeftOutIngredient.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View paddedText(std::string text, const LirpFontStyle& style) {
    return Text(std::move(text)) | padding(dimension().mPadding) | lirpFontStyle(style);
}

} // namespace

View leftOutBand(const std::string& ingredientName, const std::optional<std::string>& amount) {
    const auto row = HStack(
        paddedText(capitalizingFirstLetter(ingredientName), fonts().bodyBigBoldStyle),
        Spacer(),
        ifPresent(amount, [](const std::string& text) { return paddedText(text, fonts().bodyMediumStyle); }));
    // The fixed height keeps the band the same whether or not there is an amount.
    return row | frame({.height = 40});
}

View willNotBeAddedLine() {
    return paddedText(Localization::ingredient().willNotBeAdded().localised(), fonts().bodyMediumStyle);
}

View chooseProductButton(Action onChooseProduct) {
    const auto label = paddedText(Localization::ingredient().chooseProduct().localised(), fonts().bodyMediumBoldStyle);
    // The label's own padding lies inside the white and enlarges the button, while the last
    // padding lies outside it and keeps it off its neighbours.
    return Button(std::move(onChooseProduct), label | foregroundColor(TavloColor::primary))
        | background(TavloColor::white)
        | clipRounded(dimension().buttonCornerRadius)
        | padding(dimension().mPadding);
}

View leftOutCard(View band, View button) {
    // The horizontal padding follows the background, so the grey stops short of the edges.
    return VStack(std::move(band), willNotBeAddedLine(), std::move(button))
        | background(TavloColor::lightBackground)
        | clipRounded(dimension().mCornerRadius)
        | padding(Edge::horizontal, dimension().mPadding);
}

} // namespace tavlo::ui
