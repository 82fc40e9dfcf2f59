#pragma once

#include "tavlocore/Ref.h"

#include <optional>
#include <string>

namespace tavlo {

struct TavlocoreTagAttributes {
    std::string name{};
    /// "diet", "equipment" or "ingredient".
    std::string tagTypeId{};
    std::optional<std::string> iconUrl{};
};

struct TavlocoreTag {
    std::string id{};
    std::optional<TavlocoreTagAttributes> attributes{};
};

struct TavlocoreCheckableTag {
    Ref<TavlocoreTag> tag{};
    bool isChecked = false;
    /// False for a tag that the shopper added through the search.
    bool isDefault = true;
};

} // namespace tavlo
