#pragma once

#include "Example/App/Tab.h"
#include "Platform/Foundation/Screen.h"
#include "TavloiOSSDK/Catalog/CatalogRecipesListGridConfig.h"

namespace example {

/// As many columns of cards as suit the window. The default inset is for a grid that spaces its rows itself.
inline CatalogRecipesListGridConfig recipesGrid(double verticalInset = 2) {
    constexpr double narrowestColumn = 180;
    const auto columns = std::max<std::int64_t>(1, std::int64_t(Screen::main().size.width / narrowestColumn));
    return {columns, {8, verticalInset}, {0, 280}, /*recipeCardFillMaxWidth=*/true};
}

} // namespace example
