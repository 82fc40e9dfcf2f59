/*
 * Builds the one layout scale on first use and returns it by reference.
 */
#include "TavloiOSSDK/Kit/Dimension.h"

namespace tavlo {

Dimension& Dimension::sharedInstance() {
    static Dimension instance;
    return instance;
}

} // namespace tavlo
