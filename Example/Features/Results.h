#pragma once

#include "Example/App/StartScreen.h"

namespace example {

using OptionalText = std::optional<std::string>;

Page categoryPage(const Navigator& navigator, const OptionalText& id, const OptionalText& title,
    const OptionalText& subtitle);
/// What the catalog's filter lets through: every recipe, until it is narrowed.
Page resultsPage(const Navigator& navigator);

StartScreens resultsScreens();

} // namespace example
