#pragma once

// For hosts that write section templates of their own. No ready-made template uses these.

#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"
#include "tavlocore/Records/Tag.h"
#include "tavlocore/Ref.h"

namespace tavlo::ui {

/// A check box and the tag's name. Only the box answers a tap.
struct TAVLO_API TavloPreferenceListItemView {
    /// Not null.
    Ref<TavlocoreCheckableTag> tag{};
    std::function<void(const Ref<TavlocoreCheckableTag>&)> onToggleTag{};

    View body() const;
};

/// A title and a subtitle above a white box of such rows.
struct TAVLO_API TavloPreferencesListView {
    std::string title{};
    std::string subtitle{};
    List<TavlocoreCheckableTag> preferences{};
    std::function<void(const Ref<TavlocoreCheckableTag>&)> onToggleTag{};

    View body() const;
};

} // namespace tavlo::ui
