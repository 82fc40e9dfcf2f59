/*
 * Declares two small tags for products: one with a fixed localised text, one that shows the
 * caller's string.
 */
#pragma once

#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

#include <string>

namespace tavlo::ui {

struct TAVLO_API TavloSponsoredTag {
    View body() const;
};

/// A product's pack size.
struct TAVLO_API IngredientUnitBubble {
    std::string capacity{};

    View body() const;
};

} // namespace tavlo::ui
