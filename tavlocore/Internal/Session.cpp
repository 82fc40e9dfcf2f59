/*
 * Holds the shopper's state over one catalogue and works out listings, suggestions and plans from
 * it. Costly results are kept beside the stamps they were made from, and a call compares those
 * with the present stamps before it uses them again. A listing goes from `matches`, which applies
 * the whole filter, through steps that narrow it as the search grows. The recipe pointers in all
 * of these belong to the catalogue, so `start` replaces everything together.
 */
#include "tavlocore/Internal/Session.h"

#include "tavlocore/Internal/Words.h"

#include <algorithm>

namespace tavlo {

void Session::start(std::unique_ptr<const Catalogue> catalogue) {
    // Nobody is told until no part points into the old catalogue.
    const auto restart = [](auto&... parts) {
        ((parts.value_ = {}), ...);
        (parts.notify(), ...);
    };
    catalogue_ = std::move(catalogue);
    // `lastTicket_` runs on, so a ticket from before the restart can't match a later one.
    awaited_.reset();
    ++catalogueStamp_;
    catalogListing_ = {};
    plannerListing_ = {};
    // The prices are keyed by addresses in the old catalogue, which a new recipe might take over.
    prices_.clear();
    planner_.reset();
    random_.seed();
    restart(
        basket, likes, preferences, editedPreferences, planCriteria, plan, allowance, catalogFilter_, plannerFilter_);
    catalogueChanges_.notify();
}

std::uint64_t Session::awaitCatalogue() {
    awaited_ = ++lastTicket_;
    catalogueChanges_.notify();
    return *awaited_;
}

bool Session::receiveCatalogue(std::uint64_t ticket) {
    // After tickets 1 and 2 are given out, 1 is refused and 2 accepted once; a second 2 finds
    // nothing awaited.
    if (awaited_ != ticket) return false;
    awaited_.reset();
    catalogueChanges_.notify();
    return true;
}

Observed<RecipeFilter>& Session::filter(TavlocoreFilterInstanceType type) {
    return type == TavlocoreFilterInstanceType::catalog ? catalogFilter_ : plannerFilter_;
}

Recipes Session::suitableRecipes() const {
    auto recipes = catalogue_->recipes.all();
    std::erase_if(recipes, [this](const Recipe* recipe) { return !preferences->suit(*recipe); });
    return recipes;
}

const Recipes& Session::listing(TavlocoreFilterInstanceType type) {
    // Enough to take back a word or two, letter by letter.
    constexpr std::size_t mostSteps = 16;
    auto& kept = keptListing(type);
    const auto& wanted = *filter(type);
    auto stamps = listingStamps(type);
    // The kept stamps start out empty, so the first call never stops here.
    if (stamps == kept.stamps && wanted == kept.filter) return kept.recipes;

    // The steps differ in their words alone. A change to anything else makes all of them useless.
    if (!listedBarTheWords(type)) kept.steps.clear();
    const Words words(wanted.search);
    while (!kept.steps.empty() && !words.narrow(Words(kept.steps.back().search))) kept.steps.pop_back();
    // Typing "to", "tom", "toma" leaves three steps. Going back to "tom" drops the last one and
    // finds its matches ready; a wholly different search drops them all and starts from `matches`.
    if (kept.steps.empty()) {
        kept.steps.push_back({wanted.search, matches(type, words)});
    } else if (kept.steps.back().search != wanted.search) {
        // A copy, since the shorter search keeps its own matches to go back to.
        auto narrowed = kept.steps.back().matches;
        std::erase_if(narrowed, [&](const Recipe* recipe) { return !words.areIn(recipe->searchText); });
        // The oldest step goes first, as the latest ones are the likeliest to be returned to.
        if (kept.steps.size() == mostSteps) kept.steps.erase(kept.steps.begin());
        kept.steps.push_back({wanted.search, std::move(narrowed)});
    }
    kept.filter = wanted;
    kept.stamps = std::move(stamps);
    kept.recipes = kept.steps.back().matches;
    if (!words.empty()) {
        // Only `recipes` is reordered. The step keeps the order of its source, so later narrowing
        // doesn't inherit this search's title order. Being stable, the partition keeps that order
        // within both groups.
        std::ranges::stable_partition(
            kept.recipes, [&](const Recipe* recipe) { return words.areIn(recipe->titleSearchText()); });
    }
    return kept.recipes;
}

std::optional<std::size_t> Session::knownListingSize(TavlocoreFilterInstanceType type) {
    if (!listedBarTheWords(type)) return std::nullopt;
    const auto& steps = keptListing(type).steps;
    const auto step = std::ranges::find(steps, filter(type)->search, &Listing::Step::search);
    // A step's size is the listing's size, because putting title matches first removes nothing.
    return step == steps.end() ? std::nullopt : std::optional(step->matches.size());
}

bool Session::listedBarTheWords(TavlocoreFilterInstanceType type) {
    const auto& kept = keptListing(type);
    // With the search made equal, any difference left lies in another part of the filter.
    auto withNewSearch = kept.filter;
    withNewSearch.search = filter(type)->search;
    return withNewSearch == *filter(type) && listingStamps(type) == kept.stamps;
}

Session::Listing& Session::keptListing(TavlocoreFilterInstanceType type) {
    return type == TavlocoreFilterInstanceType::catalog ? catalogListing_ : plannerListing_;
}

std::vector<std::uint64_t> Session::listingStamps(TavlocoreFilterInstanceType type) {
    // Outside the favourites the likes count as 0, so that liking a recipe doesn't make the
    // listing out of date.
    std::vector stamps{catalogueStamp_, preferences.stamp(), filter(type)->isFavorite ? likes.stamp() : 0};
    if (type == TavlocoreFilterInstanceType::mealPlanner) {
        stamps.insert(stamps.end(), {plan.stamp(), allowance.stamp(), planCriteria.stamp()});
    }
    return stamps;
}

Recipes Session::matches(TavlocoreFilterInstanceType type, const Words& words) {
    const auto& wanted = *filter(type);
    Recipes recipes;
    // Favourites take precedence over a category, which is then ignored. A category that the
    // catalogue doesn't know lists nothing.
    if (wanted.isFavorite) {
        recipes = *likes;
    } else if (!wanted.category) {
        recipes = catalogue_->recipes.all();
    } else if (const auto* package = catalogue_->packages.find(*wanted.category)) {
        recipes = package->recipes;
    }

    std::erase_if(recipes, [&](const Recipe* recipe) {
        // A favourite stays one, whatever the preferences have become.
        const bool suits = wanted.isFavorite || preferences->suit(*recipe);
        return !suits || !wanted.optionsAdmit(*recipe) || !words.areIn(recipe->searchText);
    });
    if (type == TavlocoreFilterInstanceType::mealPlanner && !plan->slots.empty()) {
        // The allowance is worked out once for the whole pass. Recipes with nothing to buy are
        // left out, as the planner leaves them out, and so are those already in the plan.
        std::erase_if(recipes, [this, limit = pickerAllowance()](const Recipe* recipe) {
            const auto price = priceOf(*recipe, plan->guests);
            return price == 0 || price > limit || plan->contains(*recipe);
        });
    }
    return recipes;
}

std::vector<const platform::Source*> Session::listingSources(TavlocoreFilterInstanceType type) {
    std::vector sources{&filter(type).changes(), &preferences.changes()};
    if (type == TavlocoreFilterInstanceType::mealPlanner) {
        sources.insert(sources.end(), {&plan.changes(), &allowance.changes()});
    }
    return sources;
}

Recipes Session::suggestions(const TavlocoreSuggestionsCriteria& criteria, std::int32_t count) const {
    std::vector<const Tag*> ingredients;
    for (const auto& id : criteria.productIds) {
        // Unknown ids are skipped here but still count as asked for below: if none is known, no
        // recipe is suggested.
        if (const auto* product = catalogue_->products.find(id)) ingredients.push_back(product->ingredient->tag);
    }
    const auto used = [&](const Recipe* recipe) {
        return std::ranges::count_if(
            ingredients, [&](const Tag* tag) { return std::ranges::count(recipe->tags, tag) > 0; });
    };

    auto recipes = suitableRecipes();
    std::erase_if(recipes, [&, words = Words(criteria.words)](const Recipe* recipe) {
        return !words.areIn(recipe->searchText) || (!criteria.productIds.empty() && used(recipe) == 0);
    });
    // With a single ingredient, every recipe left uses it, so there is nothing to rank. Otherwise
    // those that use more of them come first, and ties keep the catalogue's order.
    if (ingredients.size() > 1) std::ranges::stable_sort(recipes, std::greater(), used);
    // A negative count is raised to 0 before the cast, which would otherwise make it huge and keep
    // every recipe.
    recipes.resize(std::min(recipes.size(), static_cast<std::size_t>(std::max(count, 0))));
    return recipes;
}

std::int32_t Session::openingGuests(const Recipe& recipe) const {
    // A planned recipe opens with the guests that the plan's prices are for.
    return plan->contains(recipe) ? plan->guests : preferences->guests.value_or(recipe.guests);
}

std::int32_t Session::plannerGuests() const {
    return planCriteria->guests.value_or(preferences->guests.value_or(4));
}

const Planner& Session::planner() {
    const std::vector stamps{catalogueStamp_, preferences.stamp()};
    // The guests are compared by value and not through the criteria's stamp, so a new budget or
    // number of meals keeps the planner.
    if (!planner_ || planner_->guests() != plannerGuests() || stamps != plannerStamps_) {
        planner_.emplace(suitableRecipes(), plannerGuests(), prices_);
        plannerStamps_ = stamps;
    }
    return *planner_;
}

bool Session::makePlan() {
    auto made = planner().plan(planCriteria->budgetInCents(), planCriteria->meals, random_);
    if (!made) return false;
    // Cleared before the plan changes, so that models told of the new plan don't find an allowance
    // picked for the old one.
    allowance.set(std::nullopt);
    plan.change([&](Plan& current) { current = std::move(*made); });
    return true;
}

/// Without a picked slot, enough for any recipe that fits into some slot.
Cents Session::pickerAllowance() const {
    Cents dearest = 0;
    for (const auto* recipe : plan->slots) dearest = std::max(dearest, plan->priceOf(recipe));
    // With a budget of 6000 and slots at 1000, 1500 and 2000, 1500 is left over, and the limit is
    // 3500. In a plan over its budget it is the dearest slot's price.
    return allowance->value_or(replacementAllowance(planCriteria->budgetInCents(), plan->total(), dearest));
}

Session& session() {
    static auto& instance = *new Session;
    return instance;
}

} // namespace tavlo
