/*
 * Gives the texts of the kit typed accessors, grouped into sections. A method here only builds a
 * key from a dotted name, section first; the text is looked up when localised() is called on that
 * key, so a key that is kept reads whatever text is in force at that moment. The names are string
 * literals, which outlive the keys that view them. A method that takes a count or a name hands it
 * over with the key, to fill the "{}" of the text. The sections hold no data, and
 * TavlocoreLocalisation bundles one of each behind shared().
 */
#pragma once

#include "tavlocore/LocalisationKey.h"

namespace tavlo {

/// What the sections of the localisation share.
struct TavlocoreI18N {
    using Key = TavlocoreLocalisationKey;
};

// The key constructor that takes a lone name is explicit, so these methods spell out Key(...),
// while those with an argument can return a braced list.
struct TavlocoreRecipeI18N : TavlocoreI18N {
    Key add() const { return Key("recipe.add"); }
    Key showDetails() const { return Key("recipe.showDetails"); }
    Key steps() const { return Key("recipe.steps"); }
    Key preparationTime() const { return Key("recipe.preparationTime"); }
    Key cookTime() const { return Key("recipe.cookTime"); }
    Key lowDifficulty() const { return Key("recipe.lowDifficulty"); }
    Key mediumDifficulty() const { return Key("recipe.mediumDifficulty"); }
    Key highDifficulty() const { return Key("recipe.highDifficulty"); }
    // A count of 1 tries "recipe.numberOfIngredients.one" first and falls back to the plain name,
    // while 0 or 4 goes straight to the plain name. With 4, a text "{} items" would read "4
    // items".
    Key numberOfIngredientsNumberOfIngredients(std::int32_t count) const {
        return {"recipe.numberOfIngredients", count};
    }
};

// Lookup goes by exact spelling, so a key name here must change together with its entry in the
// texts, or localised() gives an empty string.
struct TavlocoreBasketI18N : TavlocoreI18N {
    Key swapProduct() const { return Key("basket.swapProduct"); }
    Key continueShopping() const { return Key("basket.continueShopping"); }
    Key basketTranser() const { return Key("basket.basketTranser"); }
    // The name is taken by value and moved into the key, which then owns it, so the caller's
    // string need not last. A name does not select the ".one" form, even if it reads "1".
    Key basketTranserToRetailerName(std::string name) const {
        return {"basket.basketTranserToRetailerName", std::move(name)};
    }
    Key basketTranserContinue() const { return Key("basket.basketTranserContinue"); }
    Key basketTranserAbort() const { return Key("basket.basketTranserAbort"); }
    Key basketTranserClose() const { return Key("basket.basketTranserClose"); }
    // The text is found under "basket.ownedProducts", without the ending that the method name has
    // for its argument; the two counts below follow the same pattern.
    Key ownedProductsNumberOfProducts(std::int32_t count) const { return {"basket.ownedProducts", count}; }
    Key unavailableProductsNumberOfProducts(std::int32_t count) const { return {"basket.unavailableProducts", count}; }
    Key removedProductsNumberOfProducts(std::int32_t count) const { return {"basket.removedProducts", count}; }
};

// No argument goes with these keys, so a "{}" in one of their texts would be shown as it stands.
struct TavlocoreItemSelectorI18N : TavlocoreI18N {
    Key search() const { return Key("itemSelector.search"); }
    Key notFoundTitle() const { return Key("itemSelector.notFoundTitle"); }
    Key noSubstitution() const { return Key("itemSelector.noSubstitution"); }
    Key notFoundSubtitle() const { return Key("itemSelector.notFoundSubtitle"); }
    Key inBasket() const { return Key("itemSelector.inBasket"); }
    Key select() const { return Key("itemSelector.select"); }
};

struct TavlocoreCatalogI18N : TavlocoreI18N {
    Key title() const { return Key("catalog.title"); }
    Key noRecipeFound() const { return Key("catalog.noRecipeFound"); }
    Key noRecipeFoundFilter() const { return Key("catalog.noRecipeFoundFilter"); }
    Key preferencesNoResult() const { return Key("catalog.preferencesNoResult"); }
    Key tryAnotherSearch() const { return Key("catalog.tryAnotherSearch"); }
    Key browseRecipes() const { return Key("catalog.browseRecipes"); }
    Key favoriteTitle() const { return Key("catalog.favoriteTitle"); }
    Key preferencesTitle() const { return Key("catalog.preferencesTitle"); }
    Key searchPrefix() const { return Key("catalog.searchPrefix"); }
    Key searchTitle() const { return Key("catalog.searchTitle"); }
    Key removeFilters() const { return Key("catalog.removeFilters"); }
    Key showAll() const { return Key("catalog.showAll"); }
    Key difficulty() const { return Key("catalog.difficulty"); }
    // A count of 0 takes the general form with "0" put in, since exactly 1 is the sole singular.
    Key showResultsNumberOfResults(std::int32_t count) const { return {"catalog.showResults", count}; }
};

// These titles and links have entries of their own: changing "favorites.title" leaves
// "catalog.title" alone, and "myMeals.goToCatalog" is separate from the one here.
struct TavlocoreFavoritesI18N : TavlocoreI18N {
    Key title() const { return Key("favorites.title"); }
    Key goToCatalog() const { return Key("favorites.goToCatalog"); }
};

struct TavlocorePreferencesI18N : TavlocoreI18N {
    // Takes no count despite its name, so the text comes back without a number.
    Key numberOfGuests() const { return Key("preferences.numberOfGuests"); }
    Key apply() const { return Key("preferences.apply"); }
    Key reset() const { return Key("preferences.reset"); }
    Key dietTitle() const { return Key("preferences.dietTitle"); }
    Key tastesTitle() const { return Key("preferences.tastesTitle"); }
    Key cookingEquipmentTitle() const { return Key("preferences.cookingEquipmentTitle"); }
    Key addTag() const { return Key("preferences.addTag"); }
};

// No amount passes through these keys, so joining a figure to its currency is left to the caller.
struct TavlocorePriceI18N : TavlocoreI18N {
    Key currency() const { return Key("price.currency"); }
    Key perGuest() const { return Key("price.perGuest"); }
};

// Error texts go through the same lookup as the rest, so they too come back empty when their entry
// is missing.
struct TavlocoreErrorI18N : TavlocoreI18N {
    Key generic() const { return Key("error.generic"); }
    Key retry() const { return Key("error.retry"); }
};

// With no count in the key, the same text serves 1 person and 5; a singular is chosen just for
// keys made with a number.
struct TavlocoreCounterI18N : TavlocoreI18N {
    Key persons() const { return Key("counter.persons"); }
};

struct TavlocoreMyBasketI18N : TavlocoreI18N {
    Key recipes() const { return Key("myBasket.recipes"); }
    // A bare label; the text that carries a number is productsNumberOfProducts in the section for
    // myMeals.
    Key products() const { return Key("myBasket.products"); }
    Key addAProduct() const { return Key("myBasket.addAProduct"); }
    Key needSomethingElse() const { return Key("myBasket.needSomethingElse"); }
};

struct TavlocoreMyMealsI18N : TavlocoreI18N {
    Key goToCatalog() const { return Key("myMeals.goToCatalog"); }
    Key seeProducts() const { return Key("myMeals.seeProducts"); }
    Key perPerson() const { return Key("myMeals.perPerson"); }
    Key noMealIdeaInBasket() const { return Key("myMeals.noMealIdeaInBasket"); }
    // The count is written in plain digits, without grouping: 1200 goes in as "1200".
    Key mealsAddedNumberOfMeals(std::int32_t count) const { return {"myMeals.mealsAdded", count}; }
    Key productsNumberOfProducts(std::int32_t count) const { return {"myMeals.products", count}; }
};

struct TavlocoreMyProductsProductI18N : TavlocoreI18N {
    Key replace() const { return Key("myProductsProduct.replace"); }
};

// The part after the dot repeats the section's name, and both parts are needed to find the text.
struct TavlocoreSponsorBannerI18N : TavlocoreI18N {
    Key sponsorBannerSpeach() const { return Key("sponsorBanner.sponsorBannerSpeach"); }
    Key sponsorBannerMoreInfo() const { return Key("sponsorBanner.sponsorBannerMoreInfo"); }
};

struct TavlocoreBudgetI18N : TavlocoreI18N {
    Key myBudget() const { return Key("budget.myBudget"); }
    Key myBudgetSubtext() const { return Key("budget.myBudgetSubtext"); }
    Key addMealIdea() const { return Key("budget.addMealIdea"); }
    Key planMealsTitle() const { return Key("budget.planMealsTitle"); }
    Key totalBudgetTitle() const { return Key("budget.totalBudgetTitle"); }
    Key numberOfGuestsTitle() const { return Key("budget.numberOfGuestsTitle"); }
    Key numberOfMealsTitle() const { return Key("budget.numberOfMealsTitle"); }
    Key noResultsForBudget() const { return Key("budget.noResultsForBudget"); }
    Key mealPlannerDiscover() const { return Key("budget.mealPlannerDiscover"); }
    Key mealPlannerProductAdded() const { return Key("budget.mealPlannerProductAdded"); }
    Key mealPlannerPromotion() const { return Key("budget.mealPlannerPromotion"); }
    // A text without "{}" is returned unchanged, so a singular entry may spell its number out as a
    // word.
    Key mealPlannerMealsForNumberOfMeals(std::int32_t count) const { return {"budget.mealPlannerMealsFor", count}; }
};

struct TavlocoreTagI18N : TavlocoreI18N {};

struct TavlocoreIngredientI18N : TavlocoreI18N {
    Key willNotBeAdded() const { return Key("ingredient.willNotBeAdded"); }
    Key chooseProduct() const { return Key("ingredient.chooseProduct"); }
    // Just the first "{}" is filled, so a text can show the count once.
    Key addProductNumberOfProducts(std::int32_t count) const { return {"ingredient.addProduct", count}; }
};

struct TavlocoreRecipeDetailsI18N : TavlocoreI18N {
    Key continueShopping() const { return Key("recipeDetails.continueShopping"); }
    Key addAllProducts() const { return Key("recipeDetails.addAllProducts"); }
    Key inMyBasket() const { return Key("recipeDetails.inMyBasket"); }
    Key cooking() const { return Key("recipeDetails.cooking"); }
    Key shopping() const { return Key("recipeDetails.shopping"); }
};

struct TavlocoreRecipeDetailsProductI18N : TavlocoreI18N {
    Key sponsored() const { return Key("recipeDetailsProduct.sponsored"); }
    Key replaceItem() const { return Key("recipeDetailsProduct.replaceItem"); }
    Key ignoreProduct() const { return Key("recipeDetailsProduct.ignoreProduct"); }
    // Without a ".one" entry, a count of 1 goes into the general text, so a singular entry is
    // needed only where the wording differs.
    Key productsSharedRecipeNumberOfProducts(std::int32_t count) const {
        return {"recipeDetailsProduct.productsSharedRecipe", count};
    }
};

struct TavlocoreFiltersI18N : TavlocoreI18N {};

struct TavlocoreStoreLocatorButtonI18N : TavlocoreI18N {
    Key cta() const { return Key("storeLocatorButton.cta"); }
    Key defaultText() const { return Key("storeLocatorButton.defaultText"); }
};

/// Every text that the kit shows, by section.
struct TAVLO_API TavlocoreLocalisation {
    // The instance is made on the first call, so it is ready even for a global object that asks
    // during start-up.
    static const TavlocoreLocalisation& shared();

    // As the sections have no state, a copy of one gives the same keys as the member itself.
    TavlocoreRecipeI18N recipe{};
    TavlocoreBasketI18N basket{};
    TavlocoreItemSelectorI18N itemSelector{};
    TavlocoreCatalogI18N catalog{};
    TavlocoreFavoritesI18N favorites{};
    TavlocorePreferencesI18N preferences{};
    TavlocorePriceI18N price{};
    TavlocoreErrorI18N error{};
    TavlocoreCounterI18N counter{};
    TavlocoreMyBasketI18N myBasket{};
    TavlocoreMyMealsI18N myMeals{};
    TavlocoreMyProductsProductI18N myProductsProduct{};
    TavlocoreSponsorBannerI18N sponsorBanner{};
    TavlocoreBudgetI18N budget{};
    TavlocoreTagI18N tag{};
    TavlocoreIngredientI18N ingredient{};
    TavlocoreRecipeDetailsI18N recipeDetails{};
    TavlocoreRecipeDetailsProductI18N recipeDetailsProduct{};
    TavlocoreFiltersI18N filters{};
    TavlocoreStoreLocatorButtonI18N storeLocatorButton{};
};

} // namespace tavlo
