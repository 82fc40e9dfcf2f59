// first error: slot_needs_a_template_with_content<.*View\(consttavlo::CatalogPackageCTAParameters&\)const>
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;
using namespace tavlo::ui;

// Its content takes the record of another slot.
struct Heading {
    View content(const TitleParameters& title) const { return Text(title.title); }
};

const CatalogPackageRowViewOptions rows{
    .callToAction = Heading(),
    .recipeCard = TavloRecipeCard(),
    .recipeCardLoading = TavloRecipeCardLoading(),
};
