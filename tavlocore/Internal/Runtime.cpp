#include "tavlocore/Internal/Runtime.h"

namespace tavlo {

std::optional<platform::WorkItem> Runtime::answer(platform::Action action) const {
    if (const auto delay = answerDelay ? answerDelay() : platform::Seconds::zero(); delay.count() > 0) {
        return platform::MainQueue::shared().asyncAfter(delay, std::move(action));
    }
    action();
    return std::nullopt;
}

void Runtime::track(std::string_view event, const TavlocoreAnalyticsPlausibleProps& props) const {
    if (const auto listener = analyticsListener) listener(event, props);
}

Runtime& runtime() {
    static auto& instance = *new Runtime;
    return instance;
}

} // namespace tavlo
