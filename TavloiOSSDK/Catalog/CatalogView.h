#pragma once

#include "TavloiOSSDK/Catalog/CatalogConfiguration.h"
#include "TavloiOSSDK/Catalog/CatalogPackageRow.h"
#include "TavloiOSSDK/Kit/BaseViews.h"

namespace tavlo {

class CatalogVM;

/// The catalog's first page: a collapsing toolbar above the planner banner and one row for each package.
/// It clears the catalog's filter each time it comes on screen. A new value brings a new model and filter instance.
class TAVLO_API CatalogView {
public:
    struct Arguments {
        CatalogParametersProtocol params;
        Shared<const CatalogPackageRowParametersProtocol> catalogPackageRowParams;
        BaseViewsProtocol baseViews;
        /// Together with `title`, a category to tell the core of at once.
        std::optional<std::string> categoryId{};
        std::optional<std::string> title{};
        bool usesPreferences = false;
        CatalogRecipesListGridConfig gridConfig;
        CatalogViewConfig viewConfig{};
    };

    explicit CatalogView(Arguments arguments);

    View body(Context& context) const;

private:
    View loadedContent(const Binding<double>& currentHeaderHeight) const;
    View packageList() const;

    Arguments arguments_;
    Shared<TavlocoreFilterInstance> filterInstance_;
    std::shared_ptr<CatalogVM> catalogViewModel_;
};

} // namespace tavlo
