/*
 * Draws tags as capsules in rows that wrap. displayTags puts a chip for each tag and the add chip
 * into one Arrangement, and wrappingAt turns their sizes into positions. Both kinds of chip go
 * through chip(), which gives them the same height and shape. Colours follow tag->isChecked, and a
 * tap only reports the tag.
 */
#include "TavloUIiOSSDK/Templates/Preferences/PreferenceChips.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/Preferences/Internal/CheckableTags.h"

namespace tavlo::ui {
namespace {

// Lies on every side of a chip, so neighbours are 8 points apart. It counts in the sizes that are
// wrapped.
constexpr double chipInset = 4;

// The frame sets the height to 40 whatever the padded label measures, and the capsule, added after
// it, fills just that.
View chip(View label, Color foreground, Color fill, Action onTap) {
    return std::move(label)
        | padding(14)
        | frame({.height = 40})
        | foregroundColor(foreground)
        | background(Capsule().fill(fill))
        | onTapGesture(std::move(onTap));
}

/// Left to right. A child that would end beyond `width` opens a new row, lower by its own height.
Placement wrappingAt(double width) {
    return [width](const std::vector<Size>& sizes) {
        std::vector<Point> origins;
        Point next;
        for (const auto& size : sizes) {
            // With a width of 100 and three children of 40 by 48, the first two start at x 0 and
            // 40. The third would end at 120, so it goes to (0, 48). A child that ends exactly at
            // the width stays. Rows fit together because all chips are equally high: 40 plus twice
            // the inset.
            if (next.x + size.width > width) next = {0, next.y + size.height};
            origins.push_back(next);
            next.x += size.width;
        }
        return origins;
    };
}

} // namespace

std::string TavloPreferenceTagView::tagName() const {
    return nameOf(tag);
}

Color TavloPreferenceTagView::backgroundColor() const {
    return tavloColor(tag->isChecked ? TavloColor::optionSelectedColor : TavloColor::lightBackground);
}

Color TavloPreferenceTagView::foregroundColor() const {
    return tavloColor(tag->isChecked ? TavloColor::white : TavloColor::standardDarkText);
}

View TavloPreferenceTagView::body() const {
    // A plus turned by 45 degrees serves as the cross.
    const auto label = HStack(
        Text(capitalizingFirstLetter(tagName())) | lirpFontStyle(fonts().bodyBigStyle),
        when(addedByUser, tintedIcon(TavloIcons::plus, TavloColor::white, 20) | rotationEffect(degrees(45))));
    const auto toggle = [onToggleTag = onToggleTag, tag = tag] { callIfSet(onToggleTag, tag); };
    return chip(label, foregroundColor(), backgroundColor(), toggle);
}

View TavloAddTagView::body() const {
    const auto label = Text(Localization::preferences().addTag().localised()) | lirpFontStyle(fonts().bodyBigStyle);
    return chip(label, tavloColor(TavloColor::darkestGray), tavloColor(TavloColor::lightBackground), onTapped);
}

View TavloPreferencesTagsListView::displayTags(const GeometryProxy& container) const {
    const auto tagChip = [onToggleTag = onToggleTag](const Ref<TavlocoreCheckableTag>& tag) {
        return TavloPreferenceTagView{.tag = tag, .addedByUser = !tag->isDefault, .onToggleTag = onToggleTag};
    };
    return Arrangement(wrappingAt(container.size.width - dimension().lPadding),
        ForEach(tags, idOf, tagChip) | padding(chipInset),
        TavloAddTagView{onAddTagTapped} | padding(chipInset));
}

} // namespace tavlo::ui
