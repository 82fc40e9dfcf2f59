#pragma once

#include "TavloiOSSDK/MyBasket/ItemSelector.h"

namespace tavlo::ui {

struct ItemSelectorViewOptions {
    TypeSafeSearch searchBar;
    TypeSafeBaseTitle title;
    TypeSafeItemSelectorSelectedProduct selectedProduct;
    TypeSafeItemSelectorOptionProducts productOptions;
    TypeSafeItemSelectorNoResults noResults;
};

struct ItemSelectorParameters : ItemSelectorParametersProtocol {
    ItemSelectorParameters(ItemSelectorActions actions, const ItemSelectorViewOptions& viewOptions)
        : ItemSelectorParametersProtocol{
              .searchBar = viewOptions.searchBar,
              .title = viewOptions.title,
              .selectedProduct = viewOptions.selectedProduct,
              .productOptions = viewOptions.productOptions,
              .noResults = viewOptions.noResults,
              .actions = std::move(actions),
          } {}
};

} // namespace tavlo::ui
