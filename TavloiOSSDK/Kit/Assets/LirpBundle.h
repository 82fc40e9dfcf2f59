#pragma once

#include "Platform/Foundation/Bundle.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

namespace tavlo {

/// The kit's resource bundle: the copy among the host's resources, else the one that came with the library.
/// It is looked for once.
TAVLO_API const Bundle& lirpBundle();

} // namespace tavlo
