#pragma once

#include "Platform/Foundation/Bundle.h"
#include "TavloiOSSDK/Kit/Prelude.h"

namespace tavlo::ui {

struct TavloUIiOSSDKBundle {
    static constexpr std::string_view text = "Hello, World!";

    /// The host's bundle. The kit's own is `lirpBundle()`.
    static Bundle bundle() { return Bundle::main(); }
};

} // namespace tavlo::ui
