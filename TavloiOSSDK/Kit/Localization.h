#pragma once

#include "tavlocore/Localisation.h"
#include "tavlocore/Saturated.h"

#include <type_traits>

namespace tavlo {

/// The core's texts, by section: `Localization::price().perGuest().localised()`.
struct Localization {
    static const auto& recipe() { return TavlocoreLocalisation::shared().recipe; }
    static const auto& basket() { return TavlocoreLocalisation::shared().basket; }
    static const auto& itemSelector() { return TavlocoreLocalisation::shared().itemSelector; }
    static const auto& catalog() { return TavlocoreLocalisation::shared().catalog; }
    static const auto& favorites() { return TavlocoreLocalisation::shared().favorites; }
    static const auto& preferences() { return TavlocoreLocalisation::shared().preferences; }
    static const auto& price() { return TavlocoreLocalisation::shared().price; }
    static const auto& error() { return TavlocoreLocalisation::shared().error; }
    static const auto& counter() { return TavlocoreLocalisation::shared().counter; }
    static const auto& myBasket() { return TavlocoreLocalisation::shared().myBasket; }
    static const auto& myMeals() { return TavlocoreLocalisation::shared().myMeals; }
    static const auto& myProductsProduct() { return TavlocoreLocalisation::shared().myProductsProduct; }
    static const auto& sponsorBanner() { return TavlocoreLocalisation::shared().sponsorBanner; }
    static const auto& myBudget() { return TavlocoreLocalisation::shared().budget; }
    static const auto& tag() { return TavlocoreLocalisation::shared().tag; }
    static const auto& ingredient() { return TavlocoreLocalisation::shared().ingredient; }
    static const auto& recipeDetails() { return TavlocoreLocalisation::shared().recipeDetails; }
    static const auto& recipeDetailsProduct() { return TavlocoreLocalisation::shared().recipeDetailsProduct; }
    static const auto& filter() { return TavlocoreLocalisation::shared().filters; }
    static const auto& storeLocatorButton() { return TavlocoreLocalisation::shared().storeLocatorButton; }
};

/// Puts `count` in the place that `text` keeps for it, as the user's locale writes it. A text that has no such place,
/// or asks for anything else, comes back as it is.
TAVLO_API std::string countFormatted(std::string_view text, std::int64_t count);

/// A text with a count in it: `countedText(&TavlocoreBasketI18N::ownedProductsNumberOfProducts, products.size())`.
template <class Section>
    requires std::is_empty_v<Section>
std::string countedText(TavlocoreLocalisationKey (Section::*key)(std::int32_t) const, std::integral auto count) {
    return countFormatted((Section{}.*key)(saturated(count)).localised(), std::int64_t(count));
}

} // namespace tavlo
