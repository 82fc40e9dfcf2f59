/*
 * Draws an option as one button that holds the text, a spacer and an indicator, so the indicator
 * is no control of its own.
 */
#include "TavloUIiOSSDK/Kit/Internal/RadioOrCheckButton.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View indicator(TypeOfInput type, bool isSelected) {
    const auto shape = type == TypeOfInput::checkbox ? RoundedRectangle(dimension().buttonCornerRadius) : Circle();
    const auto box = shape.fill(isSelected ? tavloColor(TavloColor::optionSelectedColor) : Color::clear)
        | overlay(shape.stroke(tavloColor(TavloColor::lightGray)));
    // An unselected option still gets a clear square of 22 points, so the box keeps its size when
    // the mark comes or goes.
    return when(isSelected, tintedIcon(TavloIcons::check, TavloColor::white), Rectangle().fill(Color::clear))
        | squareFrame(22)
        | background(box);
}

} // namespace

View RadioOrCheckButton::body() const {
    const auto button = Button(selectOption,
        Text(label) | foregroundColor(TavloColor::standardDarkText) | lirpFontStyle(fonts().bodyBigStyle),
        Spacer(),
        indicator(typeOfButton, isSelected));
    return HStack(button | fullWidth()) | padding(dimension().sPadding);
}

} // namespace tavlo::ui
