#pragma once

#include "tavlocore/Analytics.h"
#include "tavlocore/CoreScript.h"

namespace tavlo {

/// How the core runs, as against what it knows: its live models, its pace, and who watches.
class Runtime {
public:
    CoreScript* script = nullptr;
    std::function<platform::Seconds()> answerDelay;
    TavlocoreAnalyticsCompanion::Listener analyticsListener;

    void add(TavlocoreViewModel& model) { models_.push_back(&model); }
    void remove(TavlocoreViewModel& model) { std::erase(models_, &model); }
    /// Oldest first.
    const std::vector<TavlocoreViewModel*>& models() const { return models_; }

    /// Runs `action` inside the call, or returns the work that will run it after the delay.
    std::optional<platform::WorkItem> answer(platform::Action action) const;

    /// Tells the script, if there is one, of a call.
    void record(std::string_view kind, std::string_view command,
        std::initializer_list<platform::FormatArgument> arguments, std::any completion = {}) const {
        if (script) script->record(kind, command, arguments, std::move(completion));
    }
    bool silences(std::string_view kind) const { return script && script->silences(kind); }

    /// Hands an analytics record to the host's listener.
    void track(std::string_view event, const TavlocoreAnalyticsPlausibleProps& props) const;

private:
    std::vector<TavlocoreViewModel*> models_;
};

/// Never destroyed, so that models may live in static objects.
Runtime& runtime();

} // namespace tavlo
