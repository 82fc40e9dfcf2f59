#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Observation/Binding.h"
#include "Platform/Views/Internal/LineEditor.h"

namespace platform {

/// What a field edits, kept in step with the binding behind it.
class FieldText {
public:
    struct Link {
        Binding<std::string> text = Binding<std::string>::constant({});
        /// The binding may give back something else than was typed, as "7" for "007", without undoing the typing.
        bool isFormatted = false;
        bool takesDigitsOnly = false;
    };

    /// `onStale` is called when `read` has something to do.
    explicit FieldText(Action onStale)
        : onStale_(std::move(onStale)) {}

    const LineEditor& editor() const { return editor_; }
    /// For the caret and the selection. The text changes through `insert` and `press`.
    LineEditor& editor() { return editor_; }
    bool takesDigitsOnly() const { return link_.takesDigitsOnly; }

    void link(Link link) { link_ = std::move(link); }
    /// Takes the binding's text; during editing only when somebody else has changed it.
    void read(bool isEditing);

    void insert(std::string_view typed);
    bool press(KeyCode key, KeyModifiers modifiers);

private:
    bool perform(KeyCode key, KeyModifiers modifiers);
    std::string acceptable(std::string_view typed) const;
    void write();

    Action onStale_;
    Source::Listener listener_;
    Link link_;
    LineEditor editor_;
    /// What the binding is known to hold.
    std::string bound_;
};

} // namespace platform
