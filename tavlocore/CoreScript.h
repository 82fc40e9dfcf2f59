#pragma once

#include "tavlocore/ViewModel.h"

#include <map>
#include <set>
#include <stdexcept>

namespace tavlo {

/// While it lives, a test can watch the core and speak in its place. One at a time.
///
///     CoreScript script;
///     script.silence<TavlocoreRecipeViewModel>();
///     ...show a card...
///     EXPECT_THAT(script.takeCalls(), ElementsAre("Recipe.registerListeners", "Recipe.FetchRecipeFromId(soup)"));
///     script.model<TavlocoreRecipeViewModel>().uiState.send({{.recipeState = TavlocoreBasicUiStateError{}}});
///
/// A call reads `kind.command(arguments)`; an event goes by the end of its name, and a flag is 0 or 1.
class TAVLO_API CoreScript {
public:
    CoreScript();
    CoreScript(const CoreScript&) = delete;
    CoreScript& operator=(const CoreScript&) = delete;
    ~CoreScript();

    /// Models of these kinds, present and future, only have their calls recorded. A new one starts with no state.
    template <class... Models>
    void silence() {
        (silenced_.insert(Models::kind), ...);
    }
    void silenceAll() { silencesAll_ = true; }

    /// The calls since the last time they were taken, in order.
    std::vector<std::string> takeCalls();
    /// The same, keeping only the notes and the calls to models of these kinds.
    template <class... Models>
    std::vector<std::string> takeCallsTo() {
        return takeCallsTo({Models::kind...});
    }
    /// Puts a line of the test's own among the calls, such as a host callback.
    void note(std::string text);

    /// The completion that a silenced model was last handed: `completion<TavlocorePlanCompletion>()(ids, error)`.
    template <class Completion>
    Completion completion() const {
        return std::any_cast<Completion>(completion_);
    }

    /// Replaces a text of strings.txt; absent takes it away.
    void setText(std::string key, std::optional<std::string> text);

    /// The live models of a class, oldest first, whoever made them. Bridge models count as their core class.
    template <class Model>
    static std::vector<Model*> models() {
        std::vector<Model*> found;
        for (auto* model : allModels()) {
            if (auto* match = dynamic_cast<Model*>(model)) found.push_back(match);
        }
        return found;
    }

    /// The newest of them.
    template <class Model>
    static Model& model() {
        const auto found = models<Model>();
        if (found.empty()) throw std::logic_error("No model of kind " + std::string(Model::kind) + " is alive.");
        return *found.back();
    }

    /// The kind of each live model, but for the preferences', which lasts as long as the process.
    static std::vector<std::string> liveModels();
    static std::size_t liveSubscriptions() { return FlowBase::liveSubscriptions(); }

private:
    friend class Runtime;
    friend class TavlocoreLocalisationKey;

    struct Call {
        /// Empty for a note.
        std::string_view kind{};
        std::string text{};
    };

    static std::vector<TavlocoreViewModel*> allModels();

    std::vector<std::string> takeCallsTo(const std::set<std::string_view>& kinds);
    bool silences(std::string_view kind) const { return silencesAll_ || silenced_.contains(kind); }
    void record(std::string_view kind, std::string_view command,
        std::initializer_list<platform::FormatArgument> arguments, std::any completion);

    std::set<std::string_view> silenced_;
    bool silencesAll_ = false;
    std::vector<Call> calls_;
    std::any completion_;
    std::map<std::string, std::optional<std::string>, std::less<>> texts_;
};

} // namespace tavlo
