#pragma once

// Everything that a ready-made template is written with.

#include "TavloUIiOSSDK/Kit/ProgressLoader.h"
#include "TavloUIiOSSDK/Kit/ViewModifiers.h"
#include "TavloiOSSDK/Kit/Kit.h"
