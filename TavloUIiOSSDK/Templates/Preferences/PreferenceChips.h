#pragma once

#include "Platform/Views/GeometryReader.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"
#include "tavlocore/Records/Tag.h"
#include "tavlocore/Ref.h"

namespace tavlo::ui {

/// A tag as a capsule, which is filled in while the tag is checked.
struct TAVLO_API TavloPreferenceTagView {
    /// Not null.
    Ref<TavlocoreCheckableTag> tag{};
    /// Adds a cross after the name.
    bool addedByUser = false;
    std::function<void(const Ref<TavlocoreCheckableTag>&)> onToggleTag{};

    std::string tagName() const;
    Color backgroundColor() const;
    Color foregroundColor() const;

    View body() const;
};

/// The capsule that asks for another tag.
struct TAVLO_API TavloAddTagView {
    Action onTapped{};

    View body() const;
};

/// A chip for each tag and then the add chip, in rows that wrap `Dimension::lPadding` short of the geometry's width.
struct TAVLO_API TavloPreferencesTagsListView {
    List<TavlocoreCheckableTag> tags{};
    GeometryProxy geometry{};
    std::function<void(const Ref<TavlocoreCheckableTag>&)> onToggleTag{};
    Action onAddTagTapped{};

    View displayTags(const GeometryProxy& container) const;
    View body() const { return displayTags(geometry); }
};

} // namespace tavlo::ui
