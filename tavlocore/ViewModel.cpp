/*
 * Carries commands and session changes to a model's streams. Commands are recorded through
 * `accepts`, while changes of a followed source come in through listeners. Both lead to `deliver`,
 * which keeps at most one answer waiting and lets it call the model's `publish` or
 * `publishFailure`.
 */
#include "tavlocore/ViewModel.h"

#include "tavlocore/Internal/Runtime.h"

namespace tavlo {

TavlocoreViewModel::TavlocoreViewModel(std::string_view kind, Follows follows)
    : kind_(kind)
    , follows_(follows) {
    runtime().add(*this);
}

TavlocoreViewModel::~TavlocoreViewModel() {
    // The waiting answer captures `this`, so it must be cancelled before the model is gone.
    dropPendingAnswer();
    runtime().remove(*this);
}

void TavlocoreViewModel::registerListeners() {
    start("registerListeners");
}

void TavlocoreViewModel::viewDidAppear() {
    start("viewDidAppear");
}

void TavlocoreViewModel::start(std::string_view command) {
    if (!accepts(command)) return;
    isFollowing_ = true;
    fetch();
}

void TavlocoreViewModel::dispose() {
    // `accepts` is asked first, so that the command is recorded even for a model that always
    // follows.
    if (!accepts("dispose") || follows_ == Follows::always) return;
    isFollowing_ = false;
    dropPendingAnswer();
}

bool TavlocoreViewModel::accepts(
    std::string_view command, std::initializer_list<platform::FormatArgument> arguments, std::any completion) const {
    runtime().record(kind_, command, arguments, std::move(completion));
    return !isSilenced();
}

bool TavlocoreViewModel::isSilenced() const {
    return runtime().silences(kind_);
}

void TavlocoreViewModel::follow(const platform::Source& source, platform::Action onChange) {
    // Disposing only clears `isFollowing_`, which the listener checks at each change. The
    // subscription itself stays, so following again needs no new one.
    listeners_.push_back(std::make_shared<const platform::Action>([this, onChange = std::move(onChange)] {
        if (!isFollowing_ || isSilenced()) return;
        if (onChange) {
            onChange();
        } else {
            refresh();
        }
    }));
    source.add(listeners_.back());
}

void TavlocoreViewModel::fetch() {
    if (isSilenced()) return;
    switch (runtime().fateOf(Request::fetch)) {
    case Fate::answered: return deliver([this] { publish(); });
    case Fate::failed: return deliver([this] { publishFailure(); });
    // Nothing is published, and an answer still waiting from an earlier request is cancelled too.
    case Fate::lost: return dropPendingAnswer();
    }
}

void TavlocoreViewModel::refresh() {
    if (!isSilenced()) deliver([this] { publish(); });
}

bool TavlocoreViewModel::refuses() {
    // Only `failed` turns a command down. With any other fate, `lost` included, the caller goes
    // ahead with its change.
    if (isSilenced() || runtime().fateOf(Request::command) != Fate::failed) return false;
    deliver([this] { publish(); });
    return true;
}

bool TavlocoreViewModel::answersAtOnce() {
    return runtime().answersAtOnce();
}

bool TavlocoreViewModel::answersSurelyAtOnce() {
    return runtime().answersSurelyAtOnce();
}

void TavlocoreViewModel::deliver(platform::Action answer) {
    // A late answer tells of the session as it is on arrival, so answers cannot overtake one another.
    dropPendingAnswer();
    auto pending = runtime().answer([this, answer = std::move(answer)] {
        // Checked again on arrival, since the model may have been silenced while the answer
        // waited.
        if (!isSilenced()) answer();
    });
    if (pending) pendingAnswer_ = std::move(pending);
}

void TavlocoreViewModel::dropPendingAnswer() {
    // The member is emptied before the cancel, so that no handle is cancelled twice.
    if (const auto pending = std::exchange(pendingAnswer_, std::nullopt)) pending->cancel();
}

} // namespace tavlo
