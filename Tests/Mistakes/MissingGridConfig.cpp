// first error: a_page_argument_is_left_out_give_it_a_value_of<tavlo::CatalogRecipesListGridConfig>
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;
using namespace tavlo::ui;

View catalog(const CatalogParameters& params, const CatalogPackageRowParameters& rows) {
    // `.gridConfig` would stand between `.baseViews` and `.viewConfig`. Designated initializers
    // may skip a field, so the syntax holds and the error is about the value.
    return CatalogView({
        .params = params,
        .catalogPackageRowParams = rows,
        .baseViews = {TavloGeneralLoading(), TavloGeneralEmpty(), TavloGeneralBackground()},
        .viewConfig = {.minimumToolbarHeight = 52, .maximumToolbarHeight = 176},
    });
}
