/*
 * Turns each style into an edit of one environment field, clamping numbers before they are stored.
 * `set` writes over what came from further out, while `disabled` combines with it.
 */
#include "Platform/Modifiers/Style.h"

#include "Platform/Modifiers/Internal/EnvironmentEdit.h"

namespace platform {
namespace {

template <auto field, class T>
Modifier set(T value) {
    return editEnvironment([value = std::move(value)](Environment& environment) { environment.*field = value; });
}

} // namespace

Modifier font(Font font) {
    font.size = bounded(nonNegative(font.size));
    return set<&Environment::font>(std::move(font));
}

Modifier fontWeight(FontWeight weight) {
    return set<&Environment::fontWeight>(weight);
}

Modifier foregroundColor(Color color) {
    return set<&Environment::foregroundColor>(color);
}

Modifier lineLimit(int lines) {
    return set<&Environment::lineLimit>(std::max(1, lines));
}

Modifier minimumScaleFactor(double factor) {
    // Kept from 0.1 to 1: 0 becomes 0.1, and 2 becomes 1.
    return set<&Environment::minimumScaleFactor>(std::min(1.0, std::max(0.1, factor)));
}

Modifier multilineTextAlignment(Alignment alignment) {
    return set<&Environment::textAlignment>(alignment);
}

Modifier buttonStyle(ButtonStyle style) {
    return set<&Environment::buttonStyle>(style);
}

Modifier disabled(bool isDisabled) {
    // This can clear the flag but not raise it: `disabled(false)` inside `disabled(true)` computes
    // false & true, and the controls stay disabled.
    return editEnvironment([isDisabled](Environment& environment) { environment.isEnabled &= !isDisabled; });
}

Modifier redacted() {
    return set<&Environment::isRedacted>(true);
}

} // namespace platform
