#pragma once

#include "Platform/Foundation/Url.h"
#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"

namespace tavlo {

/// The host's model of the basket's hand-over to the retailer, held however the host likes. In a `shared_ptr` a
/// pending reload keeps it alive; held otherwise, it misses the answers that come after it is gone.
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

private:
    std::shared_ptr<TransferBasketViewModel* const> lifetime_ = std::make_shared<TransferBasketViewModel* const>(this);
};

} // namespace tavlo
