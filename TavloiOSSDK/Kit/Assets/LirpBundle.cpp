/*
 * Runs findLirpBundle on the first call and returns that one static object.
 */
#include "TavloiOSSDK/Kit/Assets/LirpBundle.h"

#include "TavloiOSSDK/Kit/Internal/Artwork.h"

namespace tavlo {

const Bundle& lirpBundle() {
    static const auto bundle = findLirpBundle();
    return bundle;
}

} // namespace tavlo
