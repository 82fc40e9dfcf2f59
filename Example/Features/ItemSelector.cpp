/*
 * Builds the page on which a shopper picks a product for an ingredient, for a basket entry or for
 * neither. Both ids go to the SDK's selector as they come. Choosing an item closes the page, while
 * asking for details opens the product page.
 */
#include "Example/Features/ItemSelector.h"

#include "Example/App/BaseViews.h"
#include "Example/Features/Components.h"
#include "TavloUIiOSSDK/Parameters/MyBasket/ItemSelectorParameters.h"
#include "TavloUIiOSSDK/Templates/MyBasket/ItemSelectorTemplates.h"

namespace example {

Page itemSelectorPage(const Navigator& navigator, const std::optional<std::string>& ingredientId,
    const std::optional<std::string>& basketEntryId) {
    const ItemSelectorViewOptions viewOptions{
        .searchBar = TavloItemSelectorSearch(),
        .title = TavloItemSelectorTitle(),
        .selectedProduct = TavloItemSelectorSelectedProduct(),
        .productOptions = TavloItemSelectorOptionProducts(),
        .noResults = TavloItemSelectorNoResultsView(),
    };
    const ItemSelectorParameters params(
        {.onItemSelected = navigator.closes(), .onSeeProductDetails = navigator.opens(productPage)}, viewOptions);
    // Either id alone means that something is being replaced; only when both are absent does the
    // title speak of adding.
    return {
        .title = ingredientId || basketEntryId ? "Replace a product" : "Add a product",
        .content = ItemSelector(params, pageViews(), ingredientId, basketEntryId),
    };
}

} // namespace example
