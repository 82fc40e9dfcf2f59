#pragma once

#include "TavloiOSSDK/RecipeDetails/Internal/RecipeDetailsContent.h"

namespace tavlo {

/// The products to buy, or the ingredients and the steps. A tab starts afresh each time it is selected.
struct SelectedTab {
    RecipeDetailsContent page;
    Binding<SelectedControlPage> selection;

    View body(Context& context) const;
};

} // namespace tavlo
