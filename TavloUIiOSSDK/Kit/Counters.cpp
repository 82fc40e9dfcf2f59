#include "TavloUIiOSSDK/Kit/Counters.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

bool isAllowed(std::int64_t value, std::optional<std::int64_t> minValue, std::optional<std::int64_t> maxValue) {
    return !minValue || !maxValue || (value >= *minValue && value <= *maxValue);
}

/// A button at the `edge` end of the pill.
View pillButton(TavloIcons icon, Edge edge, Action step) {
    const auto label = tavloIcon(icon).asTemplate().resizable()
        | scaledToFill()
        | squareFrame(18)
        | foregroundColor(TavloColor::white);
    return Button(std::move(step), label)
        | padding(edge, dimension().lPadding)
        | squareFrame(20, edge == Edge::leading ? leading : trailing);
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
    const auto stepBy = [&](std::int64_t step) {
        return [current, step, counter = *this] {
            const auto next = current.get() + step;
            if (!isAllowed(next, counter.minValue, counter.maxValue)) return;
            current.set(next);
            if (counter.onCounterChanged) counter.onCounterChanged(next);
        };
    };
    const auto row = HStack(
        pillButton(TavloIcons::minus, Edge::leading, stepBy(-1)) | disabled(isDisable),
        Spacer(),
        when(isLoading, ProgressLoader(TavloColor::white, 14), pillText(current.get(), lightMode)),
        Spacer(),
        pillButton(TavloIcons::plus, Edge::trailing, stepBy(1)) | disabled(isDisable));
    return row
        | frame({.width = lightMode ? 90 : 130, .height = 40})
        | background(TavloColor::primaryText)
        | clipRounded(25)
        | padding(Edge::trailing, dimension().mPadding);
}

View TavloGuestCounter::body() const {
    const auto stepButton = [&](TavloIcons icon, std::int64_t step) {
        const auto ask = [step, counter = *this] {
            const auto next = counter.currentGuests + step;
            if (!isAllowed(next, counter.minValue, counter.maxValue)) return;
            if (counter.onCounterChanged) counter.onCounterChanged(next);
        };
        return Button(ask, tintedIcon(icon, buttonColor)) | disabled(isDisable);
    };
    const auto ring = ProgressLoader(TavloColor::darkestGray, 10) | padding(Edge::horizontal, dimension().sPadding);
    const auto row = HStack({.spacing = dimension().mlPadding},
        stepButton(TavloIcons::minus, -1),
        HStack({.spacing = dimension().sPadding},
            when(isLoading, ring, guestsText(currentGuests)),
            tintedIcon(TavloIcons::user, TavloColor::darkestGray, 15)),
        stepButton(TavloIcons::plus, 1));
    return HStack(
        Spacer(),
        row
            | padding(dimension().mlPadding)
            | background(when(withBorder, RoundedRectangle(cornerRadius).stroke(borderColor))));
}

} // namespace tavlo::ui
