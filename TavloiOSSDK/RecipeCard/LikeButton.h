#pragma once

#include "Platform/Views/Image.h"
#include "Platform/Views/Shape.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

#include <optional>
#include <string>

namespace tavlo {

struct LikeButtonInfo {
    std::string recipeId{};
    Image likedIcon{};
    Image unlikedIcon{};
    Size iconSize{};
    Size backgroundSize{};
    /// Absent to leave the icons their own colours.
    std::optional<Color> iconColor{};
    Color backgroundColor{};
    AnyShape backgroundShape;
};

/// Shows whether the shopper likes a recipe. A tap asks the core to toggle, and the icon follows the core's answer.
struct TAVLO_API LikeButton {
    LikeButtonInfo likeButtonInfo;

    View body() const;
};

} // namespace tavlo
