#pragma once

#include "Platform/Foundation/Action.h"
#include "Platform/Tree/View.h"

namespace platform {

/// Several views as its label stand in a row. It also answers on the padding, frames and backgrounds that are wrapped
/// directly around it. An empty action does nothing.
PLATFORM_API View Button(Action action, Views label);

View Button(Action action, ViewLike auto... label) {
    return Button(std::move(action), makeViews(std::move(label)...));
}

/// Answers a tap anywhere in the view's frame that no control inside it takes.
PLATFORM_API Modifier onTapGesture(Action action);

} // namespace platform
