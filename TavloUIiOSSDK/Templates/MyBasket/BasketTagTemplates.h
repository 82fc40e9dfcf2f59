#pragma once

#include "TavloUIiOSSDK/Kit/GeneralTemplates.h"

namespace tavlo::ui {

/// A recipe's title in a small outlined tag.
struct TAVLO_API TavloBasketTagItem {
    View content(const TitleParameters& params) const;
};

using TavloBasketTagItemLoading = BlankTemplate<BaseLoadingParameters>;

} // namespace tavlo::ui
