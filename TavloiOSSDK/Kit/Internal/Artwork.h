#pragma once

#include "Platform/Foundation/Bundle.h"
#include "Platform/Views/Image.h"
#include "TavloiOSSDK/Kit/Prelude.h"

namespace tavlo {

/// From the core's resources; red when they lack it.
Color coreColor(std::string_view name);
/// From the core's picture store; a question mark when it lacks it.
Image coreImage(std::string_view fileName);

/// From the host's bundle, else from the kit's.
Color lirpAssetColor(std::string_view rawName);
Image lirpAssetImage(std::string_view rawName);

/// The search behind `lirpBundle`. Without a resource bundle it gives the bundle of the kit's code.
Bundle findLirpBundle();

} // namespace tavlo
