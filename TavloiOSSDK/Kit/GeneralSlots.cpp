#include "TavloiOSSDK/Kit/GeneralSlots.h"

#include "Platform/Views/Stack.h"
#include "TavloiOSSDK/Kit/Styling.h"

namespace tavlo {

View TypeSafeBackground::content(BaseBackgroundParameters params) const {
    // The stack gives the frame something to hold when the template draws nothing.
    return ZStack(Slot::content(params)) | fullSize();
}

} // namespace tavlo
