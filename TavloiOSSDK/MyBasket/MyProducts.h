#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"
#include "TavloiOSSDK/MyBasket/MyProductsProductCardSlot.h"

namespace tavlo {

class MyProductsVM;

struct MyProductsActions {
    /// Leads away from an empty basket.
    Callback<void()> onNoResultsRedirect{};
    /// With an entry, to replace its product; without one, to add a product on its own.
    /// Replacements go to the callback that was set when the page's model was made.
    Callback<void(const std::optional<std::string>& basketEntryId)> openItemSelector{};
};

struct MyProductsSlots {
    TypeSafeMyProductsProductCard productCard;
    TypeSafeLoading loadingProduct;
    TypeSafeBaseButton itemSelectorCTA;
};

struct MyProductsParametersProtocol : MyProductsSlots {
    MyProductsActions actions{};
};

/// The basket by products.
class TAVLO_API MyProducts {
public:
    /// Each value brings a new model.
    MyProducts(const Shared<const MyProductsParametersProtocol>& params, BaseViewsProtocol baseViews);

    View body(Context& context) const;

protected:
    MyProducts(Shared<const MyProductsParametersProtocol> params, BaseViewsProtocol baseViews,
        std::shared_ptr<MyProductsVM> myProductsViewModel);

private:
    View successContent(const View& callToAction, const View& empty) const;

    Shared<const MyProductsParametersProtocol> params_;
    BaseViewsProtocol baseViews_;
    std::shared_ptr<MyProductsVM> myProductsViewModel_;
};

} // namespace tavlo
