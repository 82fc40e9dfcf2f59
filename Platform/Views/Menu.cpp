/*
 * Opens a card of buttons when its label is tapped, and closes it when one of them is chosen. The
 * card is handed to the tree as its popup, so the tree holds what is shown, while the box keeps
 * its own copy in `popup_` to recognise it later. Both opening and refreshing go through `open`,
 * which builds the card anew from the current items.
 */
#include "Platform/Views/Menu.h"

#include "Platform/Modifiers/Clip.h"
#include "Platform/Modifiers/Decoration.h"
#include "Platform/Modifiers/Effects.h"
#include "Platform/Modifiers/Frame.h"
#include "Platform/Modifiers/Padding.h"
#include "Platform/Tree/Internal/Input.h"
#include "Platform/Tree/Internal/Wrapper.h"
#include "Platform/Views/Button.h"
#include "Platform/Views/Internal/Popup.h"
#include "Platform/Views/ScrollView.h"
#include "Platform/Views/Text.h"
#include "Platform/Views/TextField.h"

namespace platform {
namespace {

// The list grows up to 7.5 × 44 = 330 points and scrolls beyond that.
constexpr double rowHeight = 44;
constexpr double leastWidth = 140;
/// Half a row shows that there is more.
constexpr double mostHeight = 7.5 * rowHeight;

View row(const MenuItem& item, const Action& close) {
    const auto choose = [close, action = item.action] {
        // Closing comes first, as it clears the tree's popup and would otherwise remove one that
        // the action has just opened.
        close();
        if (action) action();
    };
    const auto title = Text(item.title) | lineLimit(1) | padding(Edge::horizontal);
    return Button(choose, title | frame({.height = rowHeight, .maxWidth = infinity, .alignment = leading}));
}

View card(const std::vector<MenuItem>& items, const Action& close) {
    Views rows;
    for (const auto& item : items) {
        // Puts a divider between rows, with none before the first.
        if (!rows.empty()) rows.push_back(Divider() | opacity(0.6));
        rows.push_back(row(item, close));
    }
    const auto shape = RoundedRectangle(12);
    const auto sheet = shape.fill(Color::white) | shadow({.color = Color::black.opacity(0.2), .radius = 14, .y = 6});
    const auto list = ScrollView(Stack(Axis::vertical, {.spacing = 0}, std::move(rows)))
        | frame({.minWidth = leastWidth, .maxHeight = mostHeight}) | buttonStyle(ButtonStyle::plain);
    return list | clipShape(shape) | background(sheet) | overlay(shape.strokeBorder(Color::black.opacity(0.08)));
}

class MenuBox final : public WrapperBox, public Control {
public:
    struct Props {
        static constexpr bool makesButton = true;
        std::vector<MenuItem> items;
    };

    using WrapperBox::WrapperBox;

    void configure(const Props& props) {
        items_ = props.items;
        // New items replace the card only while this menu's own popup is showing. The first test
        // is needed because an empty `popup_` could match a tree without a popup.
        if (popup_.description() && popup_ == tree().popup()) open();
    }

    void tap(Point /*point*/) override {
        if (!environment().isEnabled) return;
        endEditing();
        open();
    }

    bool sharesTaps() const override { return true; }

private:
    void open() {
        // The popup's buttons are part of the tree, and so never outlast it.
        const auto close = [&tree = tree()] { tree.setPopup({}); };
        // With no items the popup is an empty view, so nothing opens and a card already open goes
        // away.
        popup_ = items_.empty() ? View() : Popup(*this, card(items_, close));
        tree().setPopup(popup_);
    }

    bool isSolidAt(Point /*point*/) const override { return true; }

    std::vector<MenuItem> items_;
    View popup_;
};

} // namespace

View Menu(std::vector<MenuItem> items, View label) {
    return HStack(std::move(label)) | makeWrapper<MenuBox>({std::move(items)});
}

} // namespace platform
