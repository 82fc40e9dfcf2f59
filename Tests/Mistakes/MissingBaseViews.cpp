// first error: a_page_argument_is_left_out_give_it_a_value_of<tavlo::BaseViewsProtocol>
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;
using namespace tavlo::ui;

View favorites(const Shared<const FavoritesParameters>& params) {
    // `.baseViews` would stand between these two fields; the expected error names its type.
    return Favorites({.params = params, .gridConfig = {1, {8, 0}, {244, 280}, false}});
}
