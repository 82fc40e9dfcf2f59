/*
 * Offers two ways to edit a whole number: a row with a minus and a plus button, and a menu with
 * one item per value. Both read the number they show from the caller's binding and write the new
 * one straight back to it, so neither keeps a copy as state.
 */
#include "TavloUIiOSSDK/Kit/Internal/Steppers.h"

#include "Platform/Views/Menu.h"
#include "TavloUIiOSSDK/Kit/Internal/MinusPlus.h"
#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View stepIcon(TavloIcons icon) {
    return tintedIcon(icon, TavloColor::primary, dimension().lButtonHeight);
}

View menuLabel(const Image& icon, std::int64_t value) {
    return HStack({.spacing = 0},
        tintedIcon(icon, TavloColor::standardDarkText, dimension().lButtonHeight)
            | padding(Edge::horizontal, dimension().sPadding),
        Divider() | background(TavloColor::lightBackground),
        Text(std::to_string(value))
            | foregroundColor(TavloColor::standardDarkText)
            | lirpFontStyle(fonts().bodyBigBoldStyle)
            | padding(Edge::leading, dimension().mPadding),
        Spacer());
}

} // namespace

View MandatoryTextField::body() const {
    return HStack({.spacing = dimension().sPadding},
        Text(caption) | lirpFontStyle(fonts().bodyMediumStyle),
        LocalizedText("*") | foregroundColor(TavloColor::danger),
        Spacer());
}

View TavloStepper::body() const {
    // The bounds hold the value that is left, not the one that is reached.
    const auto step = [value = value, minValue = minValue, maxValue = maxValue](std::int64_t step) {
        // With bounds of 1 and 5, a minus at 1 and a plus at 5 do nothing. A value that starts
        // outside can still come back: at 7 a plus is ignored, but a minus gives 6.
        if (step < 0 ? value.get() > minValue : value.get() < maxValue) value.set(value.get() + step);
    };
    const MinusPlus row{
        .centre = LocalizedText("%lld", {value.get()}) | lirpFontStyle(fonts().bodyBigBoldStyle),
        .onStep = step,
        .label = stepIcon,
        .spread = true,
    };
    return VStack({.spacing = dimension().sPadding},
        ifPresent(caption, [](const std::string& text) { return MandatoryTextField{text}; }),
        row | padding(dimension().mPadding) | roundedOutline(TavloColor::primary, dimension().sCornerRadius));
}

View TavloStepperCollapsed::body(Context& context) const {
    // Set by a tap on the control and cleared by a choice. It affects only the outline, which is
    // primary while set and thin and light otherwise.
    const auto showBackground = context.state(false);

    std::vector<MenuItem> items;
    // Both ends are included, so 2 to 4 gives three items. A minimum above the maximum gives an
    // empty menu.
    for (auto number = minValue; number <= maxValue; ++number) {
        const auto choose = [value = value, showBackground, number] {
            value.set(number);
            showBackground.set(false);
        };
        items.push_back({std::to_string(number), choose});
    }
    const auto outline = showBackground.get()
        ? roundedOutline(TavloColor::primary, dimension().sCornerRadius)
        : roundedOutline(TavloColor::lightBackground, dimension().sCornerRadius, 0.5);
    return VStack({.spacing = dimension().sPadding}, Menu(std::move(items), menuLabel(icon, value.get())))
        | fullWidth()
        | frame({.height = 50})
        | outline
        | onTapGesture([showBackground] { showBackground.set(true); });
}

} // namespace tavlo::ui
