#include "TavloiOSSDK/Kit/Localization.h"

#include "Platform/Foundation/Format.h"

namespace tavlo {

std::string countFormatted(std::string_view text, std::int64_t count) {
    // One pass fills every place. A second could only mistake a literal percent sign for another.
    return platform::localizedFormatted(text, {count});
}

} // namespace tavlo
