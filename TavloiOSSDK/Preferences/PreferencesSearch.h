#pragma once

#include "TavloiOSSDK/Kit/BaseViews.h"

namespace tavlo {

class PreferencesSearchVM;
class PreferencesVM;

struct PreferencesSearchActions {
    /// After an ingredient has been added.
    Callback<void()> onClosed{};
};

struct PreferencesSearchSlots {
    TypeSafeSearch search;
    /// One suggested ingredient.
    TypeSafeBaseButton tagButton;
};

struct PreferencesSearchProtocol : PreferencesSearchSlots {
    PreferencesSearchActions actions{};
};

/// Suggests ingredients as the shopper types, and adds the one that is tapped to the preferences.
class TAVLO_API PreferencesSearch {
public:
    /// Each value brings a new model.
    PreferencesSearch(Shared<const PreferencesSearchProtocol> params, BaseViewsProtocol baseViews);

    View body(Context& context) const;

private:
    View suggestions(const Binding<bool>& buttonPressed) const;

    Shared<const PreferencesSearchProtocol> params_;
    BaseViewsProtocol baseViews_;
    std::shared_ptr<PreferencesSearchVM> preferencesSearchVM_;
    /// The shared one, to which the chosen ingredient goes.
    std::shared_ptr<PreferencesVM> preferencesVM_;
};

} // namespace tavlo
