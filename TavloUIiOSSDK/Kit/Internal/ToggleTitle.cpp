/*
 * Makes the title and the caret one button that runs the owner's toggle; the caret's turn follows
 * from the flag, -90 degrees when expanded and 0 when collapsed.
 */
#include "TavloUIiOSSDK/Kit/Internal/ToggleTitle.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View ToggleTitle::body() const {
    const auto label = HStack(
        Text(title) | lirpFontStyle(fonts().titleMediumStyle) | foregroundColor(TavloColor::standardDarkText),
        Spacer(),
        tintedIcon(TavloIcons::caret, TavloColor::primary, 20) | rotationEffect(degrees(isExpanded ? -90 : 0)));
    return Button(toggleIsExpanded, label)
        | padding(dimension().lPadding)
        | roundedBackground(TavloColor::lightBackground, dimension().sCornerRadius);
}

} // namespace tavlo::ui
