#pragma once

#include "Platform/Export.h"
#include "Platform/Tree/Keyboard.h"

#include <optional>

namespace platform {

class TextInput;
class Tree;

/// Hands keys and text to the views of one host. Each call tells whether a view took them.
class PLATFORM_API KeyRouter {
public:
    explicit KeyRouter(Tree& tree)
        : tree_(tree) {}

    bool press(KeyCode key, KeyModifiers modifiers = {});
    bool insert(std::string_view text);
    /// What an input method has not committed yet; an empty text takes it away.
    bool compose(std::string_view text);

    /// Absent unless a field of this host has the keyboard.
    std::optional<TextInputState> inputState() const;
    /// Does nothing to a field of another host.
    void endEditing();

private:
    TextInput* input() const;
    bool escape();

    Tree& tree_;
};

} // namespace platform
