#include "TavloUIiOSSDK/Templates/MyBasket/BasketTagTemplates.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloBasketTagItem::content(const TitleParameters& params) const {
    return Text(params.title)
        | lirpFontStyle(fonts().bodySmallStyle)
        | padding(dimension().mlPadding)
        | frame({.maxWidth = 150, .alignment = leading})
        | frame({.height = 20})
        | lineLimit(1)
        | background(RoundedRectangle(10).stroke(Color::gray));
}

} // namespace tavlo::ui
