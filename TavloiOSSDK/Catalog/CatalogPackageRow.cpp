/*
 * Draws one package as a header above a sideways line of recipe cards, and tells first the owner,
 * then the host, when all of it is asked for.
 */
#include "TavloiOSSDK/Catalog/CatalogPackageRow.h"

#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"
#include "TavloiOSSDK/Kit/Kit.h"

namespace tavlo {

View CatalogPackageRow::body() const {
    // The row is copied into the action because the tap comes after `body` has returned. The host
    // gets the optional subtitle as it is, while the header template gets an empty text in its
    // place.
    const auto seeAll = [row = *this] {
        callIfSet(row.setCurrentPackage);
        const auto& opened = row.package;
        callIfSet(row.params->actions.onOpenRecipePackage, opened.id(), opened.title(), opened.subtitle());
    };
    return VStack(
        params->callToAction.content({
            .title = package.title(),
            .subtitle = package.subtitle().value_or(""),
            .onSeeAllRecipes = seeAll,
        }),
        ScrollView({.axes = Axes::horizontal, .showsIndicators = false},
            LazyHStack({}, recipeCards(package.recipes(), *params, gridConfig.recipeCardDimensions))));
}

} // namespace tavlo
