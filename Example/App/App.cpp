/*
 * Gathers the features' start screens into one list and builds the app's navigation from a chosen
 * entry. A caller finds a screen by name, passes it to launch, and wraps the navigation that comes
 * back with appView.
 */
#include "Example/App/App.h"

#include "Example/Features/Basket.h"
#include "Example/Features/Catalog.h"
#include "Example/Features/Components.h"
#include "Example/Features/Details.h"
#include "Example/Features/Favorites.h"
#include "Example/Features/Filters.h"
#include "Example/Features/Planner.h"
#include "Example/Features/PlannerBasket.h"
#include "Example/Features/Preferences.h"
#include "Example/Features/Results.h"

#include <algorithm>

namespace example {

const StartScreens& startScreens() {
    // Built on the first call and kept until the program ends, so pointers from findStartScreen
    // stay valid.
    static const auto screens = [] {
        StartScreens all{{"catalog", [](Navigation&) {}}};
        const auto features = {
            catalogScreens(),
            resultsScreens(),
            favoritesScreens(),
            filtersScreens(),
            componentsScreens(),
            detailsScreens(),
            basketScreens(),
            preferencesScreens(),
            plannerScreens(),
            plannerBasketScreens(),
        };
        for (const auto& feature : features) all.insert(all.end(), feature.begin(), feature.end());
        return all;
    }();
    return screens;
}

const StartScreen* findStartScreen(std::string_view name) {
    // The first match wins, so a name that two features share opens the earlier one's screen.
    const auto screen = std::ranges::find(startScreens(), name, &StartScreen::name);
    return screen == startScreens().end() ? nullptr : &*screen;
}

std::shared_ptr<Navigation> launch(const StartScreen& screen) {
    const auto navigation = std::make_shared<Navigation>(std::vector<TabItem>{
        {"Recipes", tavloIcon(TavloIcons::chefHat), catalogPage},
        {"Liked", tavloIcon(TavloIcons::heart), favoritesPage},
        {"Basket", tavloIcon(TavloIcons::basket), basketPage},
        {"Store", tavloIcon(TavloIcons::shop), storePage},
    });
    // The tabs must exist first, as the opener works on the finished navigation; the catalog's own
    // does nothing and leaves it as built.
    screen.open(*navigation);
    return navigation;
}

View appView(std::shared_ptr<Navigation> navigation) {
    return NavigationView{.navigation = std::move(navigation), .tint = tavloColor(TavloColor::primary)};
}

} // namespace example
