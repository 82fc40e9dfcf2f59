// first error: the_callback_must_be_callable_as<void\(conststd::(__cxx11::)?basic_string<char>&\)>
#include "TavloUIiOSSDK/Tavlo.h"

using namespace tavlo;

// The lambda takes an `int`, but a recipe id is a string.
const CatalogPackageRowActions actions{.onShowRecipeDetails = [](int /*recipeId*/) {}};
