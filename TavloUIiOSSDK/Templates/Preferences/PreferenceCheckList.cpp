/*
 * Draws checkable tags as rows with a check box, below a title and a subtitle. The list makes one
 * item for each tag and hands every item the same callback. A row keeps no checked state: it draws
 * tag->isChecked, and a tap only passes the tag to onToggleTag, whose handler has to make the
 * change. idOf identifies the rows, so the ids within a list should differ.
 */
#include "TavloUIiOSSDK/Templates/Preferences/PreferenceCheckList.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/Preferences/Internal/CheckableTags.h"

namespace tavlo::ui {
namespace {

View checkBox(bool isChecked) {
    return ZStack(
        Rectangle().fill(Color::white)
            | clipRounded(4)
            | overlay(Rectangle().strokeBorder(tavloColor(TavloColor::border)))
            | squareFrame(20),
        when(isChecked, tavloIcon(TavloIcons::check)));
}

/// The clip reaches below the view, so that its lower corners cut nothing.
View withRoundedTop(View view, double radius) {
    // With a radius of 8, the view grows by 8 at the bottom, is clipped there, and gives the 8
    // back through the negative padding, so its height in the layout is unchanged.
    return std::move(view) | padding(Edge::bottom, radius) | clipRounded(radius) | padding(Edge::bottom, -radius);
}

} // namespace

View TavloPreferenceListItemView::body() const {
    const auto toggle = [onToggleTag = onToggleTag, tag = tag] { callIfSet(onToggleTag, tag); };
    const auto row = HStack(
        Button(toggle, checkBox(tag->isChecked)) | foregroundColor(Color::white),
        Text(nameOf(tag)) | lirpFontStyle(fonts().bodyBigStyle));
    return VStack({.alignment = leading}, row | padding(dimension().lPadding), Divider());
}

View TavloPreferencesListView::body() const {
    const auto row = [onToggleTag = onToggleTag](const Ref<TavlocoreCheckableTag>& tag) {
        return TavloPreferenceListItemView{tag, onToggleTag};
    };
    const auto box = VStack({.alignment = leading}, ForEach(preferences, idOf, row)) | background(TavloColor::white);
    const auto inset = dimension().mPadding;
    return VStack({.alignment = leading},
        Text(title) | lirpFontStyle(fonts().titleMediumStyle) | padding(Edge::top | Edge::horizontal, inset),
        Text(subtitle) | lirpFontStyle(fonts().bodyStyle) | padding(Edge::bottom | Edge::horizontal, inset),
        withRoundedTop(box, 8));
}

} // namespace tavlo::ui
