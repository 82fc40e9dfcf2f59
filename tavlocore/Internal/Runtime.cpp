/*
 * Keeps the register of live models and decides when and how requests are answered. `setPace`
 * turns the host's settings into a delay function and two shares, from which `answer` and `fateOf`
 * work. Delays with jitter and fates draw from one generator, so the order of calls decides what
 * each gets.
 */
#include "tavlocore/Internal/Runtime.h"

#include "tavlocore/ViewModel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tavlo {

namespace {

double share(double value) {
    // `clamp` would let a NaN through.
    return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
}

} // namespace

void Runtime::add(TavlocoreViewModel& model) {
    model.place_ = models_.size();
    models_.push_back(&model);
}

void Runtime::remove(TavlocoreViewModel& model) {
    // Emptied, not erased, so that the places the other models remember still hold.
    models_[model.place_] = nullptr;
    if (++gone_ <= models_.size() / 2) return;
    // Closing the gaps once half the places are empty keeps each removal constant, amortised.
    std::erase(models_, nullptr);
    gone_ = 0;
    for (std::size_t place = 0; place < models_.size(); ++place) models_[place]->place_ = place;
}

std::vector<TavlocoreViewModel*> Runtime::models() const {
    std::vector<TavlocoreViewModel*> live;
    live.reserve(models_.size() - gone_);
    std::ranges::copy_if(models_, std::back_inserter(live), [](const auto* model) { return model != nullptr; });
    return live;
}

void Runtime::setPace(const AnswerPace& pace) {
    pace_ = pace;
    random_.seed(pace.seed);
    failures_ = share(pace.failures);
    losses_ = share(pace.losses);
    if (pace.delay) {
        delay_ = pace.delay;
        return;
    }
    // A negative latency counts as none, and so does one that is infinite or NaN.
    const auto latency = std::max(pace.latency, platform::Seconds::zero());
    if (latency.count() == 0 || !std::isfinite(latency.count())) {
        delay_ = nullptr;
        return;
    }
    const auto jitter = share(pace.jitter);
    // A latency of 0.4 seconds with a jitter of 0.5 gives delays from 0.2 up to 0.6 seconds.
    delay_ = [this, latency, jitter] { return latency * (1 + jitter * (2 * draw() - 1)); };
}

Fate Runtime::fateOf(Request request) {
    if (failures_ == 0 && losses_ == 0) return Fate::answered;
    // With both shares at 0.25, a draw of 0.1 fails, 0.3 is lost, or failed for a command, and 0.5
    // is answered.
    const auto drawn = draw();
    if (drawn >= failures_ + losses_) return Fate::answered;
    // A lost command is a refused one, whose answer unlocks what the command had locked.
    return drawn < failures_ || request == Request::command ? Fate::failed : Fate::lost;
}

std::optional<platform::WorkItem> Runtime::answer(platform::Action action) {
    if (const auto delay = delay_ ? delay_() : platform::Seconds::zero(); delay.count() > 0) {
        // The captured copy of `answering_` raises its use count, which is what `isAnswering`
        // looks at.
        return platform::MainQueue::shared().asyncAfter(
            delay, [action = std::move(action), answering = answering_] { action(); });
    }
    action();
    return std::nullopt;
}

double Runtime::draw() {
    return std::uniform_real_distribution<double>()(random_);
}

void Runtime::track(std::string_view event, const TavlocoreAnalyticsPlausibleProps& props) const {
    if (const auto listener = analyticsListener) listener(event, props);
}

Runtime& runtime() {
    static auto& instance = *new Runtime;
    return instance;
}

} // namespace tavlo
