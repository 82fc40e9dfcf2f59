// first error: slot_left_out_needs_a_template_with_content<.*View\(consttavlo::BaseEmptyParameters&\)const>
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;
using namespace tavlo::ui;

// The meals button's empty template is left out.
const CatalogViewOptions page(TavloCatalogToolbar{}, TavloCatalogResultsToolbar{}, TavloMealPlannerCallToAction{},
    TavloMealsInBasketButtonSuccess{});
