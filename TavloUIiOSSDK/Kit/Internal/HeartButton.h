#pragma once

#include "TavloiOSSDK/Kit/Styling.h"
#include "TavloiOSSDK/RecipeCard/LikeButton.h"

namespace tavlo::ui {

/// The like button as it lies over a recipe's picture: a heart on a white disc.
inline View heartButton(std::string recipeId) {
    return LikeButton{{
        .recipeId = std::move(recipeId),
        .likedIcon = tavloIcon(TavloIcons::heartFilled),
        .unlikedIcon = tavloIcon(TavloIcons::heart),
        .iconSize = {26, 26},
        .backgroundSize = {40, 40},
        .backgroundColor = tavloColor(TavloColor::white),
        .backgroundShape = Circle(),
    }};
}

} // namespace tavlo::ui
