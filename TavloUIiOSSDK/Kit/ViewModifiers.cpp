/*
 * Applies a visual effect while a flag holds, and otherwise returns the view as it came.
 */
#include "TavloUIiOSSDK/Kit/ViewModifiers.h"

#include "Platform/Views/Group.h"

namespace tavlo::ui {
namespace {

// The flag is captured by value, so a change of it needs a new modifier.
Modifier onlyWhen(bool condition, Modifier modifier) {
    return [condition, modifier = std::move(modifier)](const View& view) {
        return when(condition, [&] { return view | modifier; }, view);
    };
}

} // namespace

Modifier darkenView(bool isDarkened) {
    return onlyWhen(isDarkened, brightness(-0.3));
}

Modifier addOpacity(bool isFaded) {
    return onlyWhen(isFaded, opacity(0.5));
}

} // namespace tavlo::ui
