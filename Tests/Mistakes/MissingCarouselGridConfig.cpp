// first error: a_page_argument_is_left_out_give_it_a_value_of<tavlo::RecipesCarouselGridConfig>
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;
using namespace tavlo::ui;

View suggestions(const Shared<const RecipeCarouselParameters>& params) {
    // In a right call the grid configuration stands between the base views and the 8.
    return RecipeCarousel(params, {TavloGeneralLoading(), TavloGeneralEmpty(), TavloGeneralBackground()}, 8, "1");
}
