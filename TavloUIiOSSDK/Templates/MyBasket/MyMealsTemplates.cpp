#include "TavloUIiOSSDK/Templates/MyBasket/MyMealsTemplates.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View catalogButton(const Action& goToCatalog) {
    const auto label = Text(Localization::myMeals().goToCatalog().localised())
        | foregroundColor(TavloColor::white)
        | lirpFontStyle(fonts().bodyStyle);
    return Button([goToCatalog] { withAnimation(goToCatalog); }, label)
        | padding(Edge::horizontal)
        | padding(Edge::vertical, 15)
        | background(TavloColor::primary)
        | clipRounded(dimension().buttonCornerRadius);
}

} // namespace

View TavloMyMealsTitle::content(const TitleParameters& params) const {
    return Text(params.title) | lirpFontStyle(fonts().titleStyle) | foregroundColor(TavloColor::primaryText);
}

View TavloMyMealsEmpty::content(const BaseEmptyParameters& params) const {
    const auto column = VStack({.spacing = dimension().lPadding},
        tavloIcon(TavloIcons::feelingBlue).resizable() | scaledToFit() | frame({.height = 250}),
        Text(Localization::myMeals().noMealIdeaInBasket().localised())
            | foregroundColor(TavloColor::primary)
            | lirpFontStyle(fonts().titleMediumStyle)
            | multilineTextAlignment(center),
        when(bool(params.onOptionalCallback), catalogButton(params.onOptionalCallback)));
    return column | padding(dimension().lPadding) | fullSize() | background(TavloColor::white);
}

} // namespace tavlo::ui
