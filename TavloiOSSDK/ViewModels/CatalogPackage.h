#pragma once

#include "tavlocore/Records/Package.h"

namespace tavlo {

/// A named group of recipes on the catalog page.
class CatalogPackage {
public:
    /// A null record reads as a package with nothing in it.
    explicit CatalogPackage(Ref<TavlocorePackage> package)
        : package_(package ? std::move(package) : makeRef(TavlocorePackage{})) {}

    const std::string& id() const { return package_->id; }
    std::string title() const { return package_->attributes ? package_->attributes->title : ""; }
    const std::optional<std::string>& subtitle() const { return package_->subtitle; }

    List<TavlocoreRecipe> recipes() const {
        const auto& relationships = package_->relationships;
        return relationships && relationships->recipes ? relationships->recipes->data : List<TavlocoreRecipe>();
    }

private:
    Ref<TavlocorePackage> package_;
};

} // namespace tavlo
