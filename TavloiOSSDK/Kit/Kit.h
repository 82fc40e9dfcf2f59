#pragma once

// Everything that a template is written with.

#include "Platform/UI.h"
#include "TavloiOSSDK/Kit/AsyncImage.h"
#include "TavloiOSSDK/Kit/Callback.h"
#include "TavloiOSSDK/Kit/Dimension.h"
#include "TavloiOSSDK/Kit/Formatting.h"
#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/Kit/LirpFontStyle.h"
#include "TavloiOSSDK/Kit/Localization.h"
#include "TavloiOSSDK/Kit/Styling.h"
