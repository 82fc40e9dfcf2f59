#pragma once

#include "Example/App/Tab.h"

namespace example {

/// For an ingredient, else for the product of a basket entry, else for a product on its own.
Page itemSelectorPage(const Navigator& navigator, const std::optional<std::string>& ingredientId,
    const std::optional<std::string>& basketEntryId);

} // namespace example
