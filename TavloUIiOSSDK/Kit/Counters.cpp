/*
 * Builds two counters, each with a minus and a plus button around a number. Both put their buttons
 * through MinusPlus and check the next number with isAllowed before anything changes. They differ
 * in who owns the number: the pill writes its own state and then reports it, while the guest
 * counter only passes the wanted number to its callback.
 */
#include "TavloUIiOSSDK/Kit/Counters.h"

#include "TavloUIiOSSDK/Kit/Internal/MinusPlus.h"
#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

bool isAllowed(std::int64_t value, std::optional<std::int64_t> minValue, std::optional<std::int64_t> maxValue) {
    // A single bound has no effect: with a minimum of 1 and no maximum, even 0 is allowed.
    return !minValue || !maxValue || (value >= *minValue && value <= *maxValue);
}

View pillIcon(TavloIcons icon) {
    return tavloIcon(icon).asTemplate().resizable()
        | scaledToFill()
        | squareFrame(18)
        | foregroundColor(TavloColor::white);
}

/// A button of the pill, at its `end`.
View pillPlace(View button, Edge end) {
    return std::move(button)
        | padding(end, dimension().lPadding)
        | squareFrame(20, end == Edge::leading ? leading : trailing);
}

View pillText(std::int64_t count, bool lightMode) {
    const auto persons = lightMode ? "" : Localization::counter().persons().localised();
    return Text(std::to_string(count) + " " + persons)
        | lirpFontStyle(fonts().titleSmallStyle)
        | foregroundColor(TavloColor::white);
}

View guestsText(std::int64_t guests) {
    return LocalizedText("%lld", {guests})
        | lirpFontStyle(fonts().bodyBoldStyle)
        | frame({.minWidth = 10, .alignment = trailing})
        | foregroundColor(TavloColor::darkestGray);
}

} // namespace

View TavloCounterView::body(Context& context) const {
    const auto current = context.state(count);
    // The closure copies the whole view, whose fields it needs long after body has returned. The
    // count is read from the state at the time of the step, not from `count`.
    const auto step = [current, counter = *this](std::int64_t step) {
        const auto next = current.get() + step;
        // At 5 with the range 1 to 5, a step of 1 is dropped: the state stays, and the callback is
        // not called.
        if (!isAllowed(next, counter.minValue, counter.maxValue)) return;
        current.set(next);
        if (counter.onCounterChanged) counter.onCounterChanged(next);
    };
    const MinusPlus row{
        .centre = when(isLoading, ProgressLoader(TavloColor::white, 14), pillText(current.get(), lightMode)),
        .onStep = step,
        .label = pillIcon,
        .place = pillPlace,
        .spread = true,
        .isDisabled = isDisable,
    };
    return row
        | frame({.width = lightMode ? 90 : 130, .height = 40})
        | background(TavloColor::primaryText)
        | clipRounded(25)
        | padding(Edge::trailing, dimension().mPadding);
}

View TavloGuestCounter::body() const {
    const auto ask = [counter = *this](std::int64_t step) {
        // This starts from the number given when body ran. Two steps of 1 from 3 both ask for 4
        // unless the parent has supplied a new number in between.
        const auto next = counter.currentGuests + step;
        if (!isAllowed(next, counter.minValue, counter.maxValue)) return;
        if (counter.onCounterChanged) counter.onCounterChanged(next);
    };
    const auto ring = ProgressLoader(TavloColor::darkestGray, 10) | padding(Edge::horizontal, dimension().sPadding);
    const MinusPlus row{
        .centre = HStack({.spacing = dimension().sPadding},
            when(isLoading, ring, guestsText(currentGuests)),
            tintedIcon(TavloIcons::user, TavloColor::darkestGray, 15)),
        .onStep = ask,
        .label = [color = buttonColor](TavloIcons icon) { return tintedIcon(icon, color); },
        .spacing = dimension().mlPadding,
        .isDisabled = isDisable,
    };
    // The spacer takes the width that the row leaves, which pushes the row to the trailing edge.
    return HStack(
        Spacer(),
        row
            | padding(dimension().mlPadding)
            | background(when(withBorder, RoundedRectangle(cornerRadius).stroke(borderColor))));
}

} // namespace tavlo::ui
