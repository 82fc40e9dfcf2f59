#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/MyBasket/ItemSelectorSlots.h"

namespace tavlo {

class ItemSelectorVM;

struct ItemSelectorActions {
    /// Time to close the page: the choice has gone to the core, or the shopper goes back without one.
    Callback<void()> onItemSelected{};
    Callback<void(const std::string& productId)> onSeeProductDetails{};
};

struct ItemSelectorSlots {
    TypeSafeSearch searchBar;
    TypeSafeBaseTitle title;
    TypeSafeItemSelectorSelectedProduct selectedProduct;
    TypeSafeItemSelectorOptionProducts productOptions;
    TypeSafeItemSelectorNoResults noResults;
};

struct ItemSelectorParametersProtocol : ItemSelectorSlots {
    ItemSelectorActions actions{};

    ItemSelectorParametersProtocol(ItemSelectorSlots templates, ItemSelectorActions actions)
        : ItemSelectorSlots(std::move(templates))
        , actions(std::move(actions)) {}

    /// Leaving the parameters out of the page is a mistake, told as its argument rather than as its first slot.
    template <class Missing = ItemSelectorParametersProtocol>
    ItemSelectorParametersProtocol() {
        a_page_argument_is_left_out_give_it_a_value_of<Missing>{};
    }
};

/// Where the shopper chooses a product: for an ingredient, else in place of a basket entry's, else on its own.
class TAVLO_API ItemSelector {
public:
    /// Each value brings a new model and starts the selection again. The base views' empty template is not used.
    ItemSelector(ItemSelectorParametersProtocol params, BaseViewsProtocol baseViews,
        const std::optional<std::string>& ingredientId, const std::optional<std::string>& basketEntryId);

    View body(Context& context) const;

private:
    View stateArea(View success) const;
    View productOptions() const;

    ItemSelectorParametersProtocol params_;
    BaseViewsProtocol baseViews_;
    bool hasIngredient_;
    std::shared_ptr<ItemSelectorVM> itemSelectorViewModel_;
};

} // namespace tavlo
