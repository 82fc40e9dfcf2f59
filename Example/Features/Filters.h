#pragma once

#include "Example/App/StartScreen.h"
#include "tavlocore/ViewModels/FilterViewModel.h"

namespace example {

/// A listing's own filter, which these pages edit.
using Filter = Shared<TavlocoreFilterInstance>;

/// What follows the filters or the search: a listing is returned to, while the catalog has none to show.
enum class Then {
    goBack,
    showResults,
};

Page filtersPage(const Navigator& navigator, const Filter& filter, Then then);
Page searchPage(const Navigator& navigator, const Filter& filter, Then then);

StartScreens filtersScreens();

} // namespace example
