/*
 * Builds one catalogue page from the library's stock views and a custom row heading, and runs it
 * as an application. main creates the application first, loads the catalogue, adjusts the shared
 * font style and only then builds the view tree, whose run result becomes the exit code.
 */
#include "Platform/Qt/HostWidget.h"
#include "TavloUIiOSSDK/Tavlo.h"

#include <iostream>

using namespace tavlo;
using namespace tavlo::ui;

/// The host's own template, for the heading of each row of recipes.
struct RowHeading {
    View content(const CatalogPackageCTAParameters& row) const {
        return Text(row.title)
            | lirpFontStyle(fonts().titleBigStyle)
            | foregroundColor(TavloColor::primary)
            | fullWidth(leading)
            | padding(8);
    }
};

View catalog() {
    const CatalogViewOptions page(TavloCatalogToolbar{}, TavloCatalogResultsToolbar{},
        TavloMealPlannerCallToAction{}, TavloMealsInBasketButtonSuccess{}, DefaultEmptyView{});
    const CatalogPackageRowViewOptions rows{RowHeading(), TavloRecipeCard(), TavloRecipeCardLoading()};
    // Prints the id to standard output, one to a line; endl flushes, so a program reading through
    // a pipe sees it at once.
    const CatalogPackageRowActions actions{.onShowRecipeDetails = [](const auto& id) { std::cout << id << std::endl; }};
    return CatalogView({
        .params = CatalogParameters({}, page),
        .catalogPackageRowParams = CatalogPackageRowParameters(actions, rows),
        .baseViews = {TavloGeneralLoading(), TavloGeneralEmpty(), TavloGeneralBackground()},
        .gridConfig = {1, {8, 0}, {244, 280}, /*recipeCardFillMaxWidth=*/false},
        .viewConfig = {.mealsInBasketButtonAlignment = bottom, .minimumToolbarHeight = 52, .maximumToolbarHeight = 176},
    });
}

int main(int argc, char** argv) {
    const HostApplication application(argc, argv);
    // The first argument names the catalogue file, with catalogue.json in the working directory as
    // the default. A failed load ends the program with code 1 before any view is built.
    if (const auto loaded = loadCatalogue(argc > 1 ? argv[1] : "catalogue.json"); !loaded) {
        std::cerr << loaded.error << '\n';
        return 1;
    }

    // Colours are re-branded in smallest-host.resources/colors.txt, and font styles here.
    LirpFontStyleProvider::sharedInstance().titleBigStyle.font = {26, FontWeight::bold, "DejaVu Serif"};

    return application.run(catalog());
}
