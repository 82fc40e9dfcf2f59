#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/RecipeDetails/RecipeDetailsSlots.h"

namespace tavlo {

/// Feeds the footer template, which it draws once the core has told what is left to add.
/// It keeps its models while it keeps its place, so another recipe needs another footer.
struct RecipeDetailsFooter {
    TypeSafeRecipeDetailsFooter footerContent;
    /// Not drawn: a footer without a state takes no place, and a busy one is its template's to show.
    TypeSafeLoading loading;
    std::string recipeId;
    bool cookOnlyMode = false;
    Binding<SelectedControlPage> currentSelectedTab;
    std::shared_ptr<TavlocoreDynamicRecipeDetailFooterViewModel> footerViewModel;

    View body(Context& context) const;
};

} // namespace tavlo
