#pragma once

#include "tavlocore/Internal/Basket.h"
#include "tavlocore/Internal/FoodPreferences.h"
#include "tavlocore/Internal/Observed.h"
#include "tavlocore/Internal/Plan.h"
#include "tavlocore/Internal/RecipeFilter.h"
#include "tavlocore/Internal/Words.h"

namespace tavlo {

/// All that the core knows: the catalogue, and what the shopper has done since it was loaded. Its parts point into the
/// catalogue; view models, which outlive a catalogue, keep ids instead.
class Session {
public:
    Observed<Basket> basket;
    /// The latest first.
    Observed<Recipes> likes;
    Observed<FoodPreferences> preferences;
    /// As the preferences page shows them, applied or not.
    Observed<FoodPreferences> editedPreferences;
    Observed<PlanCriteria> planCriteria;
    Observed<Plan> plan;
    /// What the picker's recipes may cost. Absent until a slot is picked.
    Observed<std::optional<Cents>> allowance;

    const Catalogue& catalogue() const { return *catalogue_; }
    /// For the models that follow nothing else: every part changes with the catalogue.
    const platform::Source& catalogueChanges() const { return catalogueChanges_; }

    /// Forgets everything, and goes on over `catalogue`. No catalogue is awaited any longer.
    void start(std::unique_ptr<const Catalogue> catalogue);

    /// Whether a catalogue is on its way. The models of what it holds say that they are loading meanwhile.
    bool isLoading() const { return awaited_.has_value(); }
    /// Awaits a catalogue, in place of any other. Returns its ticket.
    std::uint64_t awaitCatalogue();
    /// Whether the catalogue of `ticket` is the one awaited. It is awaited no longer.
    bool receiveCatalogue(std::uint64_t ticket);

    Observed<RecipeFilter>& filter(TavlocoreFilterInstanceType type);

    /// Those that suit the applied preferences.
    Recipes suitableRecipes() const;
    /// Those of a listing. With a search, the ones that have it in their title come first. Worked out again only when
    /// what it depends on has changed, and among those of an earlier search when the words have only grown from it.
    /// Valid until the next call.
    const Recipes& listing(TavlocoreFilterInstanceType type);
    /// How many recipes `listing` holds, when that is known without working it out: for the filter last listed, or
    /// for one of the shorter searches typed on the way to it.
    std::optional<std::size_t> knownListingSize(TavlocoreFilterInstanceType type);
    /// Whether the listing last worked out differs from the one wanted now in its words alone.
    bool listedBarTheWords(TavlocoreFilterInstanceType type);
    /// What, besides the likes, `listing` depends on.
    std::vector<const platform::Source*> listingSources(TavlocoreFilterInstanceType type);
    Recipes suggestions(const TavlocoreSuggestionsCriteria& criteria, std::int32_t count) const;

    /// What the details of a recipe that is not in the basket start with.
    std::int32_t openingGuests(const Recipe& recipe) const;
    std::int32_t plannerGuests() const;
    /// Kept until the catalogue, the preferences or the planner's guests change.
    const Planner& planner();
    /// What a recipe costs for `guests`, kept with the catalogue.
    Cents priceOf(const Recipe& recipe, std::int32_t guests) { return prices_.of(recipe, guests); }
    /// For the criteria. False, with the earlier plan kept, when the budget allows none.
    bool makePlan();

private:
    /// A listing as it was last worked out, and the stamps of what it was worked out from.
    struct Listing {
        /// The recipes for one search, in the order of their source.
        struct Step {
            std::string search;
            Recipes matches;
        };

        RecipeFilter filter;
        std::vector<std::uint64_t> stamps;
        /// The filter's own search last, after the shorter ones typed on the way, to go back to.
        std::vector<Step> steps;
        Recipes recipes;
    };

    Listing& keptListing(TavlocoreFilterInstanceType type);
    std::vector<std::uint64_t> listingStamps(TavlocoreFilterInstanceType type);
    Recipes matches(TavlocoreFilterInstanceType type, const Words& words);
    Cents pickerAllowance() const;

    std::unique_ptr<const Catalogue> catalogue_ = std::make_unique<Catalogue>();
    platform::Source catalogueChanges_;
    Observed<RecipeFilter> catalogFilter_;
    Observed<RecipeFilter> plannerFilter_;
    std::uint64_t catalogueStamp_ = 0;
    std::uint64_t lastTicket_ = 0;
    std::optional<std::uint64_t> awaited_;
    Listing catalogListing_;
    Listing plannerListing_;
    Prices prices_;
    std::optional<Planner> planner_;
    std::vector<std::uint64_t> plannerStamps_;
    /// With its default seed, so that a session can be replayed.
    std::mt19937 random_;
};

/// Never destroyed, so that models may live in static objects.
Session& session();

/// Null when unknown.
inline const Recipe* findRecipe(std::string_view id) {
    return session().catalogue().recipes.find(id);
}

inline const Line* findLine(std::string_view ingredientId) {
    return session().catalogue().findLine(ingredientId);
}

} // namespace tavlo
