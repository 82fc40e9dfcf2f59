#pragma once

#include "tavlocore/Records/Recipe.h"

namespace tavlo {

struct TavlocorePackageAttributes {
    std::string title{};
};

struct TavlocorePackageRelationships {
    std::optional<Relation<TavlocoreRecipe>> recipes{};
};

/// A named group of recipes. Its id is also that of its category.
struct TavlocorePackage {
    std::string id{};
    std::optional<TavlocorePackageAttributes> attributes{};
    std::optional<TavlocorePackageRelationships> relationships{};
    std::optional<std::string> subtitle{};
};

} // namespace tavlo
