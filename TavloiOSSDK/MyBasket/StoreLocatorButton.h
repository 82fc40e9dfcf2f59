#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo {

class StoreLocatorButtonVM;

struct StoreLocatorButtonActions {
    Action changeStore;
};

struct StoreLocatorButtonParametersProtocol {
    TypeSafeBaseButton callToAction;
    StoreLocatorButtonActions actions;
};

/// Names the store that the basket belongs to. Choosing another is up to the host.
class TAVLO_API StoreLocatorButton {
public:
    /// Each value brings a new model.
    explicit StoreLocatorButton(std::shared_ptr<const StoreLocatorButtonParametersProtocol> params);

    View body(Context& context) const;

private:
    std::shared_ptr<const StoreLocatorButtonParametersProtocol> params_;
    std::shared_ptr<StoreLocatorButtonVM> viewModel_;
};

} // namespace tavlo
