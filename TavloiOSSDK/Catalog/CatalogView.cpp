/*
 * Shows the catalog's front page: a toolbar above a scrolling column with an optional planner
 * banner and one row for each package. The page owns a filter and a catalog model, and both are
 * put back to their starting point whenever it appears. Scrolling writes the header height that
 * the toolbar reads, through a binding made in `body`. Opening a package first moves the model to
 * that category, then calls the host.
 */
#include "TavloiOSSDK/Catalog/CatalogView.h"

#include "TavloiOSSDK/Catalog/Internal/CatalogModel.h"
#include "TavloiOSSDK/Catalog/Internal/CatalogToolbar.h"
#include "TavloiOSSDK/Catalog/Internal/CategoriesContent.h"
#include "TavloiOSSDK/Catalog/Internal/DisposesUnless.h"
#include "TavloiOSSDK/Catalog/Internal/FloatingMealsButton.h"
#include "TavloiOSSDK/Catalog/Internal/HeaderDrivingScrollView.h"
#include "TavloiOSSDK/Kit/Internal/Page.h"
#include "TavloiOSSDK/Kit/Internal/RecipeCards.h"

namespace tavlo {
namespace {

/// Lets the last row scroll clear of the floating button.
constexpr double endMargin = 50;

// The template is asked for its banner in either case, and the launch action decides whether it is
// drawn. Without one, a view of zero size takes its place.
View plannerBanner(const CatalogParametersProtocol& params) {
    const auto& onLaunch = params.actions.onLaunchMealPlanner;
    const auto banner = params.mealPlannerCTA.content({.onTapGesture = onLaunch}) | padding(dimension().mPadding);
    return VStack(when(bool(onLaunch), banner, Spacer() | squareFrame(0)));
}

// The spacer pushes the strip down and ignoring the safe area lets it reach the screen's edge. A
// bottom inset of 34 gives a white strip 34 high, and an inset of 0 gives none.
View safeAreaStrip(const GeometryProxy& list) {
    const auto strip = tavloColor(TavloColor::white) | frame({.height = list.safeAreaInsets.bottom});
    return VStack(Spacer(), strip) | ignoresSafeArea();
}

} // namespace

CatalogView::CatalogView(Arguments arguments)
    : arguments_(std::move(arguments))
    , filterInstance_(share<TavlocoreFilterInstance>(TavlocoreFilterInstanceType::catalog))
    , catalogViewModel_(makeCatalogModel(arguments_.categoryId, arguments_.title, std::nullopt)) {}

View CatalogView::body(Context& context) const {
    const auto openedPreferences = context.state(false);
    const auto currentHeaderHeight = context.state(arguments_.viewConfig.maximumToolbarHeight);
    const auto model = context.observe(catalogViewModel_);

    const CatalogToolbar toolbar{
        .toolbarTemplate = arguments_.params.catalogToolbar,
        .actions = arguments_.params.actions,
        .viewConfig = arguments_.viewConfig,
        .usesPreferences = arguments_.usesPreferences,
        .title = Localization::catalog().title().localised(),
        .catalogViewModel = model,
        .filterInstance = filterInstance_,
        .currentHeaderHeight = currentHeaderHeight,
        .openedPreferences = openedPreferences,
    };
    // Disposal is tied to the loaded content here, not to the whole page with its toolbar.
    const auto loaded = loadedContent(currentHeaderHeight) | disposesUnless(openedPreferences, model);
    const auto page = VStack({.spacing = 0},
        toolbar,
        categoriesContent(arguments_.baseViews, *model, loaded) | fullSize());
    // Coming back from a results page runs this again, which drops the category chosen by
    // `packageList` and the filters set meanwhile. The listeners are registered before the two
    // calls that change state.
    const auto start = [openedPreferences, model, filter = filterInstance_] {
        openedPreferences.set(false);
        model->registerListeners();
        model->goToCategoriesList();
        filter->clearFilters();
    };
    return overBackground(arguments_.baseViews.background, page | fullSize() | coordinateSpace(catalogPageSpace))
        | onAppear(start);
}

View CatalogView::loadedContent(const Binding<double>& currentHeaderHeight) const {
    const HeaderDrivingScrollView list{
        .content = VStack({.spacing = 0}, plannerBanner(arguments_.params), packageList()),
        .space = "catalogViewScroll",
        .viewConfig = arguments_.viewConfig,
        .currentHeaderHeight = currentHeaderHeight,
    };
    // Later entries lie on top: the strip covers rows that scroll under the bottom edge, and the
    // button floats over both. The banner is part of the scrolled content and moves away with the
    // packages.
    return ZStack(list, GeometryReader(safeAreaStrip), floatingMealsButton(arguments_.params, arguments_.viewConfig));
}

View CatalogView::packageList() const {
    // The lazy stack can build rows after this method has returned, so the closure keeps its own
    // copies and a shared hold on the model instead of using `this`.
    const auto row = [params = arguments_.catalogPackageRowParams, gridConfig = arguments_.gridConfig,
                         model = catalogViewModel_](const CatalogPackage& package) {
        const auto select = [model, package] {
            model->goToCategoryCategoryId(package.id(), package.title(), package.subtitle());
        };
        return CatalogPackageRow{params, gridConfig, package, select} | gridInsets(gridConfig.spacing);
    };
    // The two paddings add up at the bottom: a medium padding of 12 would leave 62 below the last
    // row and 12 above the first.
    return LazyVStack({}, ForEach(catalogViewModel_->packages.get(), &CatalogPackage::id, row))
        | padding(Edge::vertical, dimension().mPadding)
        | padding(Edge::bottom, endMargin);
}

} // namespace tavlo
