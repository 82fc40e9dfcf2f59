#pragma once

#include "TavloiOSSDK/RecipeDetails/Internal/SuccessView.h"

namespace tavlo {

/// The products to buy, or the ingredients and the steps. A tab starts afresh each time it is selected.
struct SelectedTab {
    SuccessView page;
    Binding<SelectedControlPage> selection;

    View body(Context& context) const;

private:
    View shoppingTab() const;
    View productRows() const;
    View cookingTab() const;
};

} // namespace tavlo
