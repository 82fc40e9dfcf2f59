#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"
#include "TavloiOSSDK/MyBasket/ItemSelectorSlots.h"

namespace tavlo::ui {

/// A field that applies the search at every change of its text.
struct TAVLO_API TavloItemSelectorSearch {
    View content(const SearchParameters& params) const;
};

/// The ingredient and its quantity: "Tomatoes : 500 g".
struct TAVLO_API TavloItemSelectorTitle {
    View content(const TitleParameters& params) const;
};

struct TAVLO_API TavloItemSelectorSelectedProduct {
    View content(const ItemSelectorSelectedProductParameters& params) const;
};

/// One row for each product, for the page to stack and scroll.
struct TAVLO_API TavloItemSelectorOptionProducts {
    View content(const ItemSelectorOptionProductsParameters& params) const;
};

/// A picture and the page's message. It has no button to go back.
struct TAVLO_API TavloItemSelectorNoResultsView {
    View content(const ItemSelectorNoResultsParameters& params) const;
};

} // namespace tavlo::ui
