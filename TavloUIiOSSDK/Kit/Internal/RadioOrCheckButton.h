#pragma once

#include "TavloiOSSDK/Catalog/TypeOfInput.h"
#include "TavloiOSSDK/Kit/Prelude.h"

#include <string>

namespace tavlo::ui {

/// An option in a list. The whole row answers a tap; its owner keeps the selection.
struct RadioOrCheckButton {
    std::string label;
    bool isSelected = false;
    TypeOfInput typeOfButton = TypeOfInput::checkbox;
    Action selectOption;

    View body() const;
};

} // namespace tavlo::ui
