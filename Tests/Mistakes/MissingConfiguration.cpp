// first error: a_page_argument_is_left_out_give_it_a_value_of<consttavlo::RecipeDetailsProductProtocol>
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;
using namespace tavlo::ui;

View details(const RecipeDetailParameters& params) {
    // A field skipped among designated initializers takes its default, so leaving out the product
    // is what must bring the error.
    return RecipeDetails{
        .params = params,
        .baseViews = {TavloGeneralLoading(), TavloGeneralEmpty(), TavloGeneralBackground()},
        .recipeId = "1",
    };
}
