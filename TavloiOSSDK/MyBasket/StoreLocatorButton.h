#pragma once

#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo {

class StoreLocatorButtonVM;

struct StoreLocatorButtonActions {
    Callback<void()> changeStore{};
};

struct StoreLocatorButtonSlots {
    TypeSafeBaseButton callToAction;
};

struct StoreLocatorButtonParametersProtocol : StoreLocatorButtonSlots {
    StoreLocatorButtonActions actions{};
};

/// Names the store that the basket belongs to. Choosing another is up to the host.
class TAVLO_API StoreLocatorButton {
public:
    /// Each value brings a new model.
    explicit StoreLocatorButton(Shared<const StoreLocatorButtonParametersProtocol> params);

    View body(Context& context) const;

private:
    Shared<const StoreLocatorButtonParametersProtocol> params_;
    std::shared_ptr<StoreLocatorButtonVM> viewModel_;
};

} // namespace tavlo
