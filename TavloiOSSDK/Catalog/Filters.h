#pragma once

#include "TavloiOSSDK/Catalog/FiltersSlots.h"
#include "TavloiOSSDK/Kit/GeneralSlots.h"

namespace tavlo {

class FiltersVM;

struct FiltersActions {
    Callback<void()> onClosed{};
    /// The shopper is done. Each option took effect when it was tapped.
    Callback<void()> onApplied{};
};

struct FiltersSlots {
    TypeSafeFiltersHeader header;
    TypeSafeFiltersCTA callToAction;
    TypeSafeFiltersSection section;
    TypeSafeBackground background;
};

struct FiltersParametersProtocol : FiltersSlots {
    FiltersActions actions{};
};

/// The page that narrows a listing by time, difficulty and cost.
class TAVLO_API Filters {
public:
    struct Arguments {
        Shared<const FiltersParametersProtocol> params;
        /// Of the listing that opened the page.
        Shared<TavlocoreFilterInstance> filterInstance;
        // The titles of the sections.
        std::string difficultyText{};
        std::string costText{};
        std::string timeText{};
    };

    explicit Filters(Arguments arguments);

    const std::string& difficultyText() const { return arguments_.difficultyText; }
    const std::string& costText() const { return arguments_.costText; }
    const std::string& timeText() const { return arguments_.timeText; }

    View body(Context& context) const;

private:
    Arguments arguments_;
    std::shared_ptr<FiltersVM> filterViewModel_;
};

} // namespace tavlo
