/*
 * Hands the host's analytics listener to the runtime, replacing the one before.
 */
#include "tavlocore/Analytics.h"

#include "tavlocore/Internal/Runtime.h"

namespace tavlo {

void TavlocoreAnalyticsCompanion::setListener(Listener listener) {
    runtime().analyticsListener = std::move(listener);
}

} // namespace tavlo
