/*
 * A recipe's steps are shown in two ways: a complete list under a heading with their count, and a
 * single row with a check box for use on its own. Both take the text from the same helper and turn
 * an offset counted from 0 into a number counted from 1. The list builds its rows lazily, and the
 * single row reports taps without changing its own state.
 */
#include "TavloUIiOSSDK/Templates/RecipeDetails/StepsTemplates.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

std::string descriptionOf(const Ref<TavlocoreRecipeStep>& step) {
    // A null step, missing attributes and a missing description all give an empty text. Such a
    // step still gets its row, so the numbers of the later ones do not shift.
    return step && step->attributes ? step->attributes->stepDescription.value_or("") : "";
}

struct RecipeDetailStep {
    /// Counted from 1.
    std::int64_t stepNumber = 1;
    std::string stepDescription;

    View body() const {
        return HStack(
            LocalizedText("%lld", {stepNumber})
                | lirpFontStyle(fonts().subtitleStyle)
                | foregroundColor(TavloColor::standardDarkText)
                | squareFrame(40)
                | background(Circle().fill(tavloColor(TavloColor::lightBackground)))
                | padding(Edge::horizontal),
            Text(stepDescription)
                | lirpFontStyle(fonts().bodyBigStyle)
                | foregroundColor(TavloColor::standardDarkText)
                | padding(Edge::trailing, 16)
                | fullWidth(leading));
    }
};

View numberCircle(std::int64_t number) {
    return ZStack(
        Circle().fill(tavloColor(TavloColor::primaryText)) | squareFrame(35),
        Text(std::to_string(number)) | lirpFontStyle(fonts().bodyBigStyle) | foregroundColor(TavloColor::white));
}

View checkBox(bool isChecked, Action toggle) {
    // The tick is a layer over the box and not a replacement for it, so the frame stays when the
    // state changes.
    const auto box = ZStack(
        Rectangle().fill(Color::white)
            | clipRounded(5)
            | overlay(Rectangle().strokeBorder(Color::black))
            | squareFrame(20),
        when(isChecked, tavloIcon(TavloIcons::check)));
    // The empty animation switches animation off for the box, so the tick appears at once even
    // when the tap changes other things with one.
    return Button(std::move(toggle), box | animation(std::nullopt)) | foregroundColor(Color::white);
}

} // namespace

View TavloRecipeDetailsStepsView::content(const RecipeDetailsStepsParameters& params) const {
    // Steps and flag are copied because rows are built later, as they come near sight.
    const auto row = [steps = params.steps, hasLines = addLinesUnderneath_](std::size_t offset) {
        return Group(
            RecipeDetailStep{std::int64_t(offset) + 1, descriptionOf(steps[offset])} | padding(Edge::bottom),
            when(hasLines && offset + 1 < steps.size(), Divider() | padding(Edge::bottom)));
    };
    return VStack({.alignment = leading},
        LocalizedText("%lld %@", {std::ssize(params.steps), Localization::recipe().steps().localised()})
            | lirpFontStyle(fonts().titleStyle)
            | padding(),
        when(!params.steps.empty(), [&] {
            return LazyVStack({}, ForEach(params.steps.size(), row)) | fullWidth(leading);
        }));
}

View TavloRecipeDetailsStepRow::body() const {
    return HStack(
        numberCircle(index_ + 1),
        Text(descriptionOf(step_))
            | lirpFontStyle(fonts().bodyBigStyle)
            | foregroundColor(TavloColor::darkestGray)
            | multilineTextAlignment(leading)
            | padding(dimension().mPadding)
            | fixedSize(Axes::vertical),
        Spacer(),
        checkBox(checkState_, onToogleCheckbox_));
}

} // namespace tavlo::ui
