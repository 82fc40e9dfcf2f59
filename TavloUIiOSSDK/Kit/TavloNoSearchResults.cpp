/*
 * Places a danger-coloured mark before the message on a rounded banner; the padding precedes the
 * background, so the fill reaches around the content, and the clip comes last to round it.
 */
#include "TavloUIiOSSDK/Kit/TavloNoSearchResults.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {

View TavloNoSearchResults::body() const {
    const auto mark = Image::system("exclamationmark").resizable()
        | foregroundColor(TavloColor::danger)
        | frame({.width = 5, .height = 25})
        | padding(Edge::trailing, dimension().lPadding);
    return HStack(mark, Text(message))
        | padding(Edge::vertical, dimension().lPadding)
        | padding(Edge::horizontal, dimension().xlPadding)
        | background(TavloColor::primary)
        | clipRounded(dimension().mCornerRadius);
}

} // namespace tavlo::ui
