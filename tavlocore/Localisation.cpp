/*
 * Holds the one shared set of localisation sections, made on first use.
 */
#include "tavlocore/Localisation.h"

namespace tavlo {

const TavlocoreLocalisation& TavlocoreLocalisation::shared() {
    static const TavlocoreLocalisation localisation;
    return localisation;
}

} // namespace tavlo
