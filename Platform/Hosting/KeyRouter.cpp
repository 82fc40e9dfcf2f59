/*
 * Sends keys and text to the focused field, provided that it belongs to this host's tree. Escape
 * takes its own way through the boxes.
 */
#include "Platform/Hosting/KeyRouter.h"

#include "Platform/Hosting/Internal/Search.h"
#include "Platform/Tree/Internal/Focus.h"

namespace platform {

bool KeyRouter::press(KeyCode key, KeyModifiers modifiers) {
    if (key == KeyCode::escape) return escape();
    auto* const field = input();
    return field && field->press(key, modifiers);
}

bool KeyRouter::insert(std::string_view text) {
    auto* const field = input();
    if (field) field->insert(text);
    return field;
}

bool KeyRouter::compose(std::string_view text) {
    auto* const field = input();
    if (field) field->compose(text);
    return field;
}

std::optional<TextInputState> KeyRouter::inputState() const {
    const auto* const field = input();
    return field ? std::optional(field->inputState()) : std::nullopt;
}

void KeyRouter::endEditing() {
    if (input()) setFocusedBox(nullptr);
}

// The focused box may belong to another host, so its topmost ancestor is compared with this tree's
// root.
TextInput* KeyRouter::input() const {
    const auto* root = focusedBox();
    while (root && root->parent()) root = root->parent();
    return root == tree_.rootBox() ? dynamic_cast<TextInput*>(focusedBox()) : nullptr;
}

bool KeyRouter::escape() {
    // Read before editing ends, as the field cannot be found afterwards.
    const bool wasEditing = input();
    endEditing();
    const auto boxes = activeBoxes(tree_.rootBox());
    const auto takesIt = [](Box* box) {
        auto* const handler = dynamic_cast<EscapeHandler*>(box);
        return handler && handler->escape();
    };
    // Goes backwards, so boxes drawn last are asked first, up to the first that takes the key.
    // They are asked even if a field was just left, and leaving it alone counts as taken.
    return std::any_of(boxes.rbegin(), boxes.rend(), takesIt) || wasEditing;
}

} // namespace platform
