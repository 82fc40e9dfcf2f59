/*
 * Draws the navigation's kept pages with a back bar above or a tab bar below. NavigationView::body
 * observes the Navigation, so a change there draws the screen again, and the buttons only call
 * back into it. A watcher in the background asks it to rebuild the front page when the window's
 * width no longer fits.
 */
#include "Example/Navigation/NavigationView.h"

namespace example {
namespace {

struct TabItem {
    Tab tab;
    const char* title;
    TavloIcons icon;
};

// The tab bar follows this order and uses each tab as the item's identity, so a tab may appear
// once.
const std::vector<TabItem> tabItems{
    {Tab::recipes, "Recipes", TavloIcons::chefHat},
    {Tab::favorites, "Liked", TavloIcons::heart},
    {Tab::basket, "Basket", TavloIcons::basket},
    {Tab::store, "Store", TavloIcons::shop},
};

View navigationBar(const std::string& title, const Action& goBack) {
    constexpr double height = 44;
    const auto arrow = tintedIcon(TavloIcons::caret, TavloColor::primary, 20) | rotationEffect(degrees(180));
    // The title lies over the whole bar rather than beside the button, so it stays centred. Its
    // side padding keeps a long title clear of the back button.
    const auto bar = ZStack(
        Text(title)
            | font(Font::system(17, FontWeight::semibold))
            | foregroundColor(TavloColor::standardDarkText)
            | lineLimit(1)
            | padding(Edge::horizontal, 84),
        HStack(
            Button(goBack, HStack({.spacing = 2}, arrow, Text("Back") | foregroundColor(TavloColor::primary)))
                | padding(Edge::horizontal, 8)
                | frame({.height = height}),
            Spacer()));
    return VStack({.spacing = 0}, bar, Divider());
}

View tabBar(const std::shared_ptr<Navigation>& navigation) {
    const auto buttons = ForEach(tabItems, &TabItem::tab, [navigation, selected = navigation->tab()](const auto& item) {
        const auto color = item.tab == selected ? TavloColor::primary : TavloColor::grayText;
        const auto label = VStack({.spacing = 3},
            tintedIcon(item.icon, color, 22),
            Text(item.title) | font(Font::system(11, FontWeight::medium)) | foregroundColor(color));
        return Button([navigation, tab = item.tab] { navigation->select(tab); }, label)
            | frame({.height = 52, .maxWidth = infinity});
    });
    return VStack({.spacing = 0}, Divider(), HStack({.spacing = 0}, buttons));
}

// All kept pages stay in the stack under their entry ids, and those not in front are covered
// rather than removed, which preserves their state. A rebuilt page has a new id and so starts
// afresh.
View pages(const Navigation& navigation) {
    const auto page = [front = navigation.front().id](const Navigation::Entry& entry) {
        return VStack(entry.page.content)
            | frame({.minWidth = 0, .maxWidth = infinity, .minHeight = 0, .maxHeight = infinity})
            | covered(entry.id != front);
    };
    return ZStack(ForEach(navigation.entries(), &Navigation::Entry::id, page)) | clipped();
}

/// Fits the page in front to the window, once that has kept its width for a moment.
struct WidthWatcher {
    // Weak, so a delayed fit that fires after the navigation has gone does nothing.
    std::weak_ptr<Navigation> navigation;
    std::int64_t front;

    View body(Context& context) const {
        const auto pending = context.state(Cancellable());
        const auto fit = [navigation = navigation] {
            if (const auto alive = navigation.lock()) alive->fitToWindow();
        };
        // Each change of width puts a new wait of 0.15 s in place of the pending one, so dragging
        // the window's edge does not rebuild the page at every step.
        const auto fitSoon = [pending, fit] {
            pending.set(Cancellable([work = MainQueue::shared().asyncAfter(Seconds(0.15), fit)] { work.cancel(); }));
        };
        const auto watch = [fitSoon](const auto& window) { return EmptyView() | onChange(window.size.width, fitSoon); };
        // fitToWindow looks at the front page alone, so one that was covered during a resize is
        // fitted when it comes to the front, without the wait.
        return GeometryReader(watch) | onChange(front, fit);
    }
};

} // namespace

View NavigationView::body(Context& context) const {
    const auto isBarHidden = context.state(false);
    context.observe(navigation);

    const auto& page = navigation->front().page;
    // Escape reaches this on a tab's first page too, where Navigator::close keeps that page.
    const Action goBack = [navigation = navigation] { navigation->goBack(); };
    const auto screen = VStack({.spacing = 0},
        when(navigation->canGoBack() && page.hasBar && !isBarHidden.get(), navigationBar(page.title, goBack)),
        pages(*navigation) | navigationBarState(isBarHidden),
        when(!navigation->canGoBack(), tabBar(navigation)));
    return screen | background(WidthWatcher{navigation, navigation->front().id}) | onEscape(goBack);
}

} // namespace example
