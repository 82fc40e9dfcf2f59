// first error: a_page_argument_is_left_out_give_it_a_value_of<tavlo::CatalogParametersProtocol>
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;
using namespace tavlo::ui;

View catalog(const CatalogPackageRowParameters& rows) {
    // `.params` would come first. `.viewConfig` is left out too, yet the first error must be the
    // one about the parameters.
    return CatalogView({
        .catalogPackageRowParams = rows,
        .baseViews = {TavloGeneralLoading(), TavloGeneralEmpty(), TavloGeneralBackground()},
        .gridConfig = {1, {8, 0}, {244, 280}, false},
    });
}
