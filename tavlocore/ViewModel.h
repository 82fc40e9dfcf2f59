#pragma once

#include "Platform/Foundation/Format.h"
#include "Platform/Foundation/MainQueue.h"
#include "tavlocore/Flow.h"
#include "tavlocore/UiState.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavlo {

/// What every view model of the core shares. Main thread only.
///
/// A command takes effect at once, and its answer comes through the model's streams before the call returns, unless
/// `setAnswerPace` puts it off. A model follows the session from its construction. A model that answers late starts
/// with no state, which its first answer brings.
class TAVLO_API TavlocoreViewModel {
public:
    TavlocoreViewModel(const TavlocoreViewModel&) = delete;
    TavlocoreViewModel& operator=(const TavlocoreViewModel&) = delete;
    virtual ~TavlocoreViewModel();

    /// Either of them catches up with the session and follows it again. They need not pair up with `dispose`.
    void registerListeners();
    void viewDidAppear();
    /// Stops following the session. The model stays usable.
    void dispose();

    /// Hands `collect` the latest value at once, if there is one, and each later one for as long as the handle is kept.
    template <class T>
    [[nodiscard]] static platform::Cancellable collectFlow(
        const Flow<T>& flow, std::function<void(const typename Flow<T>::Value&)> collect) {
        const auto deliver = [&flow, collect = std::move(collect)] { collect(typename Flow<T>::Value(flow.latest())); };
        auto subscription = flow.subscribe(deliver);
        if (flow.hasSent_) deliver();
        return subscription;
    }

protected:
    /// A model that several views share must outlast the `dispose` of any one of them.
    enum class Follows { untilDisposed, always };

    explicit TavlocoreViewModel(std::string_view kind, Follows follows = Follows::untilDisposed);

    /// Opens every command: tells the script of it, and whether to carry it out. `completion` is the script's to call
    /// when the model is silenced.
    bool accepts(std::string_view command, std::initializer_list<platform::FormatArgument> arguments = {},
        std::any completion = {}) const;
    bool isSilenced() const;

    /// Refreshes the model at each change of `source`, or calls `onChange` instead.
    void follow(const platform::Source& source, platform::Action onChange = {});
    /// Asks the core for what the model shows. The answer may fail, or never come.
    void fetch();
    /// Publishes, now or after the answer delay: the session has changed, and the answer never fails.
    void refresh();
    /// Whether the core turns a command down. If it does, the caller leaves the session as it was, and the model
    /// answers with its state as it stands, which unlocks what the command had locked.
    bool refuses();
    /// True when the model may start with its state's defaults, since no answer is put off.
    static bool answersAtOnce();
    /// True when it makes no difference when the model asks, since every answer comes at once and never fails.
    static bool answersSurelyAtOnce();

private:
    friend class CoreScript;
    friend class Runtime;

    /// Brings the streams in line with the session as it is now.
    virtual void publish() = 0;
    /// What a failed fetch shows. Without an error state of its own, the model shows what it has.
    virtual void publishFailure() { publish(); }

    void start(std::string_view command);
    void deliver(platform::Action answer);
    void dropPendingAnswer();

    std::string_view kind_;
    Follows follows_;
    bool isFollowing_ = true;
    std::vector<platform::Source::Listener> listeners_;
    std::optional<platform::WorkItem> pendingAnswer_;
    /// Its index among the runtime's models.
    std::size_t place_ = 0;
};

/// A view model with a contract state. It starts from the state's defaults.
template <class State>
class TAVLO_API ContractViewModel : public TavlocoreViewModel {
public:
    Flow<State> uiState;

    State currentState() const { return uiState.latest().value_or(State{}); }

protected:
    explicit ContractViewModel(std::string_view kind, Follows follows = Follows::untilDisposed)
        : TavlocoreViewModel(kind, follows) {
        if (!isSilenced() && answersAtOnce()) uiState.send(State{});
    }

    /// Publishes one field at once, ahead of the answer: to show that the model is at work.
    template <class Field, class Value>
    void announce(Field State::* field, Value value) {
        auto state = currentState();
        state.*field = std::move(value);
        uiState.update(std::move(state));
    }

    /// Publishes a fetch's failure as the error state of one field.
    template <class T>
    void fail(TavlocoreBasicUiState<T> State::* field) {
        announce(field, TavlocoreBasicUiStateError{});
    }
};

} // namespace tavlo
