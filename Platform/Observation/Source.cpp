/*
 * Links readers to what they read: Tracking puts a listener in one shared variable, track adds it
 * to the sources read meanwhile, and notify runs those still owned.
 */
#include "Platform/Observation/Source.h"

#include <utility>

namespace platform {
namespace {

Source::Listener currentReader;

} // namespace

void Source::add(const Listener& listener) const {
    // Only the last entry is compared, so adding A, B, A stores three, and notify runs A twice.
    if (!listeners_.empty() && listeners_.back().lock() == listener) return;
    if (listeners_.size() == listeners_.capacity()) forgetGone();
    listeners_.push_back(listener);
}

void Source::track() const {
    if (currentReader) add(currentReader);
}

void Source::notify() const {
    if (listeners_.empty()) return;
    forgetGone();
    // A copy, since a listener may add another or release this source.
    for (const auto& weak : std::vector(listeners_)) {
        if (const auto listener = weak.lock()) (*listener)();
    }
}

void Source::forgetGone() const {
    std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
}

Tracking::Tracking(Source::Listener listener)
    : outer_(std::exchange(currentReader, std::move(listener))) {}

// Scopes nest, so the inner one must end first to reinstate the outer listener.
Tracking::~Tracking() {
    currentReader = std::move(outer_);
}

} // namespace platform
