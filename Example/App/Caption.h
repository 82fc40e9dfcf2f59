/*
 * Styles a string as gray body text for labels and short notes.
 */
#pragma once

#include "Example/App/Tab.h"

namespace example {

inline View caption(std::string text) {
    return Text(std::move(text)) | lirpFontStyle(fonts().bodyMediumStyle) | foregroundColor(TavloColor::grayText);
}

} // namespace example
