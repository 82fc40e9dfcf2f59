#include "TavloiOSSDK/Catalog/Internal/HeaderDrivingScrollView.h"

#include "Platform/Foundation/MainQueue.h"
#include "TavloiOSSDK/Kit/Kit.h"

#include <cmath>

namespace tavlo {
namespace {

/// What the toolbar gives up comes off the distance that its list can scroll. A short list would be thrown back before
/// its end could be read, so there the toolbar gives up no more than half of the list's overflow.
double headerHeight(const Rect& list, double pageHeight, const CatalogViewConfig& viewConfig) {
    const double maximum = viewConfig.maximumToolbarHeight;
    const double affordable = std::max(0.0, maximum + list.size.height - pageHeight) / 2;
    const bool isShort = affordable < maximum - viewConfig.minimumToolbarHeight;
    return maximum + (isShort ? std::max(list.origin.y, -affordable) : list.origin.y);
}

/// In points. The page's sums round a little differently at each height of the toolbar, and a change of that size would
/// come back for ever.
constexpr double leastHeaderChange = 1e-6;

} // namespace

View HeaderDrivingScrollView::body() const {
    return GeometryReader([self = std::make_shared<const HeaderDrivingScrollView>(*this)](const auto& viewport) {
        const auto reader = GeometryReader([self, viewport](const GeometryProxy& list) {
            MainQueue::shared().async([self, viewport, list] {
                const double pageHeight = viewport.frameIn(catalogPageSpace).maxY();
                const double height = headerHeight(list.frameIn(self->space), pageHeight, self->viewConfig);
                if (std::abs(height - self->currentHeaderHeight.get()) < leastHeaderChange) return;
                withAnimation([&] { self->currentHeaderHeight.set(height); });
            });
            return View(Color::clear);
        });
        return ScrollView({.showsIndicators = self->showsIndicators}, self->content | background(reader))
            | coordinateSpace(self->space);
    });
}

} // namespace tavlo
