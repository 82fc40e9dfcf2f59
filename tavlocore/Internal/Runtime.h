#pragma once

#include "tavlocore/Analytics.h"
#include "tavlocore/Core.h"
#include "tavlocore/CoreScript.h"

#include <random>

namespace tavlo {

/// What becomes of a request to the core.
enum class Fate { answered, failed, lost };

/// Whether a request may be lost. A command never is: its answer unlocks what it locked.
enum class Request { fetch, command };

/// How the core runs, as against what it knows: its live models, its pace, and who watches.
class Runtime {
public:
    CoreScript* script = nullptr;
    TavlocoreAnalyticsCompanion::Listener analyticsListener;

    /// Both in constant time, amortised.
    void add(TavlocoreViewModel& model);
    void remove(TavlocoreViewModel& model);
    /// Oldest first.
    std::vector<TavlocoreViewModel*> models() const;

    void setPace(const AnswerPace& pace);
    const AnswerPace& pace() const { return pace_; }
    /// True when no answer is put off, so that a model may start with its state's defaults.
    bool answersAtOnce() const { return !delay_; }
    /// True when an answer is the same whenever it is asked for: at once, and never failed or lost.
    bool answersSurelyAtOnce() const { return !delay_ && failures_ == 0 && losses_ == 0; }

    /// Draws what becomes of a request.
    Fate fateOf(Request request);
    /// Runs `action` inside the call, or returns the work that will run it after the delay.
    std::optional<platform::WorkItem> answer(platform::Action action);
    bool isAnswering() const { return answering_.use_count() > 1; }

    /// Tells the script, if there is one, of a call.
    void record(std::string_view kind, std::string_view command,
        std::initializer_list<platform::FormatArgument> arguments, std::any completion = {}) const {
        if (script) script->record(kind, command, arguments, std::move(completion));
    }
    bool silences(std::string_view kind) const { return script && script->silences(kind); }

    /// Hands an analytics record to the host's listener.
    void track(std::string_view event, const TavlocoreAnalyticsPlausibleProps& props) const;

private:
    /// From 0 up to 1.
    double draw();

    /// The live models, oldest first, with a null where one has gone. Each model knows its place.
    std::vector<TavlocoreViewModel*> models_;
    std::size_t gone_ = 0;
    AnswerPace pace_;
    std::function<platform::Seconds()> delay_;
    double failures_ = 0;
    double losses_ = 0;
    std::mt19937_64 random_;
    /// Each answer on its way holds a copy, which it lets go when it runs or is called off.
    std::shared_ptr<const bool> answering_ = std::make_shared<const bool>(true);
};

/// Never destroyed, so that models may live in static objects.
Runtime& runtime();

} // namespace tavlo
