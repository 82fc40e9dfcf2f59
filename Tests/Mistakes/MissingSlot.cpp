// first error: slot_left_out_needs_a_template_with_content<.*View\(consttavlo::RecipeCardLoadingParameters&\)const>
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;
using namespace tavlo::ui;

// `.recipeCardLoading` is the slot left out, and the expected error names the record of that slot.
const CatalogPackageRowViewOptions rows{
    .callToAction = TavloCatalogPackageCTA(),
    .recipeCard = TavloRecipeCard(),
};
