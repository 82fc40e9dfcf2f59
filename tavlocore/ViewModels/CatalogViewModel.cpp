/*
 * Builds the catalog page from the session's catalogue, the preferences and the catalog's filter.
 * Commands set or clear the opened category, or change the filter, and then fetch; `publish` works
 * the whole state out again. Favourites take precedence over an opened category, and that over a
 * search.
 */
#include "tavlocore/ViewModels/CatalogViewModel.h"

#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"

#include <algorithm>

namespace tavlo {

namespace {

/// A row is a taste of its package; "show all" has the rest.
constexpr std::size_t recipesInARow = 12;

Observed<RecipeFilter>& catalogFilter() {
    return session().filter(TavlocoreFilterInstanceType::catalog);
}

TavlocoreBasicUiState<List<TavlocorePackage>> categories() {
    // Checked first, as a catalogue without recipes yet would otherwise be reported as empty.
    if (session().isLoading()) return TavlocoreBasicUiStateLoading{};
    const auto suits = [](const Recipe* recipe) { return session().preferences->suit(*recipe); };
    // The favourites are listed whatever the preferences, so they need no recipe that suits them.
    const bool listsFavorites = catalogFilter()->isFavorite;
    // `none_of` is also true for a catalogue with no recipes, so that gives the empty state too.
    // With favourites on, the result is a success even if its list has no packages.
    if (!listsFavorites && std::ranges::none_of(session().catalogue().recipes.all(), suits)) {
        return TavlocoreBasicUiStateEmpty{};
    }

    List<TavlocorePackage> packages;
    for (const auto* package : session().catalogue().packages.all()) {
        List<TavlocoreRecipe> row;
        for (const auto* recipe : package->recipes) {
            // Only recipes that suit are counted. If 15 of a package's 20 recipes suit, the row
            // takes the first 12 of those and the loop stops; a package where none suits is left
            // out.
            if (row.size() == recipesInARow) break;
            if (suits(recipe)) row.push_back(recipe->record());
        }
        if (row.empty()) continue;
        packages.push_back(makeRef(TavlocorePackage{
            .id = package->id,
            .attributes = TavlocorePackageAttributes{package->title},
            .relationships = TavlocorePackageRelationships{Relation<TavlocoreRecipe>{std::move(row)}},
            .subtitle = package->subtitle,
        }));
    }
    return successWith(std::move(packages));
}

} // namespace

TavlocoreCatalogViewModel::TavlocoreCatalogViewModel()
    : ContractViewModel(kind) {
    follow(session().catalogueChanges());
    follow(session().preferences.changes());
    follow(catalogFilter().changes());
    fetch();
}

void TavlocoreCatalogViewModel::goToCategoryCategoryId(
    const std::string& categoryId, const std::string& categoryTitle, const std::optional<std::string>& subtitle) {
    if (!accepts("goToCategoryCategoryId", {categoryId, categoryTitle, subtitle.value_or("none")})) return;
    // The title and subtitle are shown as the caller gave them. The id is not looked up, only
    // recorded and tracked.
    category_ = {categoryTitle, subtitle};
    fetch();
    runtime().track("category.show", {.category_id = categoryId});
}

void TavlocoreCatalogViewModel::goToCategoriesList() {
    if (!accepts("goToCategoriesList")) return;
    category_.reset();
    fetch();
}

void TavlocoreCatalogViewModel::setEventEvent(const TavlocoreCatalogContractEvent& /*event*/) {
    if (!accepts("GoToFavorite")) return;
    category_.reset();
    // Starts from a default filter, so earlier search words are dropped rather than combined with
    // the favourites.
    RecipeFilter favorites;
    favorites.isFavorite = true;
    catalogFilter().set(favorites);
    fetch();
}

void TavlocoreCatalogViewModel::publish() {
    TavlocoreCatalogContractState state{.categories = categories()};
    // With a category open and a search set, the content is `category`; the search shows only once
    // the category is reset. If none of the cases holds, the content stays `categoriesList`.
    if (catalogFilter()->isFavorite) {
        state.content = TavlocoreCatalogContent::favorite;
    } else if (category_) {
        state.content = TavlocoreCatalogContent::category;
        state.openedCategoryTitle = category_->title;
        state.subtitle = category_->subtitle;
    } else if (!catalogFilter()->search.empty()) {
        state.content = TavlocoreCatalogContent::wordSearch;
    }
    // Uses `send` because the page reads the filter itself: going from one search word to another
    // gives an equal state, yet the page has to be drawn again.
    uiState.send(std::move(state));
}

void TavlocoreCatalogViewModel::publishFailure() {
    // Only the categories turn into an error; the content, title and subtitle stay as last
    // published.
    fail(&TavlocoreCatalogContractState::categories);
}

} // namespace tavlo
