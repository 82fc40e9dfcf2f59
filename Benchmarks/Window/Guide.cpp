/*
 * Drives an offscreen copy of the app, where start must come before goBack, which uses the
 * navigation made there.
 */
#include "Benchmarks/Window/Guide.h"

#include "Example/App/App.h"
#include "Example/Navigation/NavigationView.h"

namespace benchmarks {

void Guide::start(std::string_view screen) {
    // Shows an empty view before the old navigation is replaced.
    host_.show({});
    navigation_ = example::launch(*example::findStartScreen(screen));
    host_.show(example::NavigationView{navigation_});
    host_.settle();
}

QPointF Guide::where(const platform::Query& query) const {
    const auto middle = host_.frame(query).center();
    return {middle.x, middle.y};
}

void Guide::goBack() {
    navigation_->goBack();
    host_.settle();
}

} // namespace benchmarks
