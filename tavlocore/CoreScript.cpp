/*
 * Keeps what a test sees of the core and what it puts in its place. Calls and notes share one
 * list, in order, and taking them empties it. The runtime points to the script from its
 * construction to its destruction.
 */
#include "tavlocore/CoreScript.h"

#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/ViewModels/PreferencesViewModel.h"

#include <sstream>

namespace tavlo {

CoreScript::CoreScript() {
    // Throwing here skips the destructor, so the first script stays registered.
    if (runtime().script) throw std::logic_error("The core already has a script.");
    runtime().script = this;
}

CoreScript::~CoreScript() {
    runtime().script = nullptr;
}

std::vector<std::string> CoreScript::takeCalls() {
    std::vector<std::string> texts;
    for (auto& call : std::exchange(calls_, {})) texts.push_back(std::move(call.text));
    return texts;
}

std::vector<std::string> CoreScript::takeCallsTo(const std::set<std::string_view>& kinds) {
    // Calls to other kinds are dropped for good, not kept for a later take.
    std::erase_if(calls_, [&](const Call& call) { return !call.kind.empty() && !kinds.contains(call.kind); });
    return takeCalls();
}

void CoreScript::note(std::string text) {
    calls_.push_back({.text = std::move(text)});
}

void CoreScript::setText(std::string key, std::optional<std::string> text) {
    texts_[std::move(key)] = std::move(text);
}

std::vector<std::string> CoreScript::liveModels() {
    std::vector<std::string> kinds;
    for (const auto* model : allModels()) {
        if (model->kind_ != TavlocoreSingletonPreferencesViewModel::kind) kinds.emplace_back(model->kind_);
    }
    return kinds;
}

std::vector<TavlocoreViewModel*> CoreScript::allModels() {
    return runtime().models();
}

void CoreScript::record(std::string_view kind, std::string_view command,
    std::initializer_list<platform::FormatArgument> arguments, std::any completion) {
    std::ostringstream text;
    text << kind << '.' << command;
    const char* separator = "(";
    for (const auto& argument : arguments) {
        // Gives "(" before the first argument and ", " before the others, as in "(a, b)".
        text << std::exchange(separator, ", ");
        std::visit([&](const auto& value) { text << value; }, argument);
    }
    if (arguments.size() > 0) text << ')';
    calls_.push_back({kind, text.str()});
    // Keeps just the last completion of a silenced model; a later one replaces it.
    if (completion.has_value() && silences(kind)) completion_ = std::move(completion);
}

} // namespace tavlo
