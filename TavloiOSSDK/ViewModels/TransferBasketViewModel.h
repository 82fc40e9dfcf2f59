#pragma once

#include "Platform/Foundation/Url.h"
#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"

namespace tavlo {

/// The host's model of the basket's hand-over to the retailer. Make it with `std::make_shared`.
class TAVLO_API TransferBasketViewModel : public TavlocoreMyBasketViewModel,
                                          public BridgeModel,
                                          public std::enable_shared_from_this<TransferBasketViewModel> {
public:
    TransferBasketViewModel(platform::Url url, std::string retailer);

    /// As of the last reload.
    Published<TavlocoreBasketStatus> basketStatus{this, TavlocoreBasketStatus::initial};
    Published<platform::Url> transferBasketUrl;
    Published<std::string> retailerName;

    /// Keeps the model alive until the core answers.
    void reloadBasket(std::function<void(TavlocoreBasketStatus)> onComplete);
    /// Aborts the transfer. `basketStatus` stays as it is.
    void abordBasket(TavlocoreBasketCompletion onAbort);
};

} // namespace tavlo
