#pragma once

#include "TavloiOSSDK/MyBasket/MyBasketSlots.h"
#include "TavloiOSSDK/MyBasket/MyMeals.h"
#include "TavloiOSSDK/MyBasket/MyProducts.h"

namespace tavlo {

struct MyBasketActions {
    /// Receives the address of the retailer's checkout once the core agrees to the hand-over.
    Callback<void(const std::string& address)> onSubmitOrder{};
};

struct MyBasketSlots {
    TypeSafeBaseTitle title;
    TypeSafeMyBasketSwapper swapper;
    TypeSafeMyBasketFooter footer;
};

struct MyBasketParametersProtocol : MyBasketSlots {
    MyBasketActions actions{};
};

/// The basket, by recipes or by products, above a footer that orders it.
/// It keeps its models and its tab for as long as it keeps its place.
struct TAVLO_API MyBasket {
    Shared<const MyBasketParametersProtocol> myBasketParams;
    /// Only the background is used.
    BaseViewsProtocol myBasketBaseViews;
    Shared<const MyMealsParametersProtocol> myMealsParams;
    BaseViewsProtocol myMealsBaseViews;
    Shared<const MyProductsParametersProtocol> myProductsParams;
    BaseViewsProtocol myProductsBaseViews;
    /// The lists end this far above the bottom.
    double footerHeight{};
    CatalogRecipesListGridConfig gridConfig;

    View body(Context& context) const;
};

} // namespace tavlo
