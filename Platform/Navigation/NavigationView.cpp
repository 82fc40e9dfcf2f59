/*
 * Turns the navigation model into views: the stack with its bar or tab bar, and the sheet above
 * it. `body` observes the model, builds pages through `pageOf` and hands those kept to `pages`,
 * which covers all but the front one. Whether a bar is hidden comes back from the pages through a
 * binding to state held here. Buttons and the escape key change the model, whose announcement
 * leads to a new body. `WidthWatcher` lies behind it all and asks the model to refit its front
 * pages.
 */
#include "Platform/Navigation/NavigationView.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI.h"

namespace platform {
namespace {

constexpr double barHeight = 44;
/// Of the page beneath, what stays in sight above a sheet.
constexpr double sheetMargin = 40;
constexpr double sheetRadius = 12;
constexpr double widestSheet = 640;

View barButton(const Action& action, View label, Color tint) {
    return Button(action, std::move(label) | foregroundColor(tint)) | padding(Edge::horizontal, 8)
        | frame({.height = barHeight});
}

View backButton(const Action& goBack, Color tint) {
    const auto arrow = Image::system("chevron.backward") | frame({.height = 18});
    return barButton(goBack, HStack({.spacing = 4}, arrow, Text("Back")), tint);
}

/// `leading` and `trailing` are absent or buttons.
View bar(const std::string& title, View leading, View trailing) {
    // The same 84 on both sides keeps the title centred and clear of the buttons: in a bar 375
    // wide it is offered 207.
    const auto heading =
        Text(title) | font(Font::system(17, FontWeight::semibold)) | lineLimit(1) | padding(Edge::horizontal, 84);
    return VStack({.spacing = 0},
        ZStack(heading, HStack({.spacing = 0}, std::move(leading), Spacer(), std::move(trailing)))
            | frame({.height = barHeight}),
        Divider());
}

View tabBar(const std::shared_ptr<Navigation>& navigation, Color tint) {
    const auto& tabs = navigation->tabs();
    const auto buttons = ForEach(tabs.size(), [navigation, tint, selected = navigation->tab()](std::size_t tab) {
        const auto& item = navigation->tabs()[tab];
        const auto label =
            VStack({.spacing = 3}, item.icon.asTemplate().resizable() | frame({.width = 24, .height = 24}),
                Text(item.title) | font(Font::system(11, FontWeight::medium)) | lineLimit(1));
        return Button([navigation, tab] { navigation->select(tab); }, label)
            | foregroundColor(tab == selected ? tint : Color::gray) | frame({.height = 52, .maxWidth = infinity});
    });
    return VStack({.spacing = 0}, Divider(), HStack({.spacing = 0}, buttons));
}

// The id is the key in `ForEach`, so a page keeps its state while others come and go around it.
struct Shown {
    std::int64_t id;
    View content;
};

/// The pages kept, each filling the space, and only `front` in sight.
View pages(std::vector<Shown> kept, std::int64_t front) {
    const auto page = [front](const Shown& shown) {
        return VStack(shown.content)
            | frame({.minWidth = 0, .maxWidth = infinity, .minHeight = 0, .maxHeight = infinity})
            | covered(shown.id != front);
    };
    return ZStack(ForEach(std::move(kept), &Shown::id, page)) | clipped();
}

View backdrop(const Action& dismiss) {
    return Button(dismiss, Color::black.opacity(0.3)) | buttonStyle(ButtonStyle::plain) | ignoresSafeArea();
}

/// Its bottom corners lie beyond the window's edge.
View sheetPanel(View content) {
    // In a window 800 high the panel gets 800 - 40 + 12 = 772 and hangs 12 below the edge. The
    // inner padding takes those 12 off again, so the content ends at 800.
    return content | padding(Edge::bottom, sheetRadius) | frame({.maxWidth = widestSheet, .maxHeight = infinity})
        | background(Color::white) | clipShape(RoundedRectangle(sheetRadius))
        | padding({.top = sheetMargin, .bottom = -sheetRadius});
}

/// Fits the pages in front to the window: as they come on screen, and once it has kept a new width for a moment.
struct WidthWatcher {
    // Weak, so that delayed work does not keep the model alive.
    std::weak_ptr<Navigation> navigation;
    std::pair<std::int64_t, std::int64_t> fronts;

    View body(Context& context) const {
        const auto pending = context.state(Cancellable());
        const auto fit = [navigation = navigation] {
            if (const auto alive = navigation.lock()) alive->fitToWindow();
        };
        const auto fitSoon = [pending, fit] {
            // The new handle takes the place of the last, whose work is cancelled, so a window
            // being resized is refitted once, 0.15 seconds after its last change of width.
            pending.set(Cancellable([work = MainQueue::shared().asyncAfter(Seconds(0.15), fit)] { work.cancel(); }));
        };
        const auto watch = [fitSoon](const auto& window) { return EmptyView() | onChange(window.size.width, fitSoon); };
        // `onChange` skips the first value, so `onAppear` does the first fit. A new front page is
        // fitted without the delay.
        return GeometryReader(watch) | onChange(fronts, fit) | onAppear(fit);
    }
};

} // namespace

View NavigationView::body(Context& context) const {
    const auto isBarHidden = context.state(false);
    const auto isSheetBarHidden = context.state(false);
    context.observe(navigation);
    auto& model = *navigation;

    // Pages are built here, when they first come on screen. A builder may navigate, so each is found again.
    const auto show = [&](Navigation::Stack& stack) {
        std::vector<Shown> shown;
        // The size is read again at each turn, since a builder may open or close pages during the
        // loop.
        for (std::size_t level = 0; level < stack.size(); ++level) {
            const auto id = stack[level].id;
            shown.push_back({id, model.pageOf(stack[level]).content});
        }
        return shown;
    };
    auto kept = show(model.stack_);
    // Built first pages of other tabs stay in the tree, covered, to keep their state. The selected
    // tab is left out because `stack_` already holds its first page, and the stored copy may be
    // older.
    for (std::size_t tab = 0; tab < model.firstPages_.size(); ++tab) {
        const auto& first = model.firstPages_[tab];
        if (tab != model.tab_ && first && first->page) kept.push_back({first->id, first->page->content});
    }
    const auto sheet = show(model.sheet_);

    const auto& stack = model.stack_;
    const bool isDeep = stack.size() > 1;
    const Action goBack = [navigation = navigation] { navigation->goBack(); };
    const auto title = [&](const Navigation::Stack& of) { return of.back().page ? of.back().page->title : ""; };

    // The back bar and the tab bar exclude each other: one needs a page above the tab's first, the
    // other needs none. A lone tab gets no tab bar.
    const auto main = VStack({.spacing = 0},
        when(isDeep && !isBarHidden.get(), [&] { return bar(title(stack), backButton(goBack, tint), EmptyView()); }),
        pages(kept, stack.back().id) | navigationBarState(isBarHidden),
        when(!isDeep && model.tabs_.size() > 1, [&] { return tabBar(navigation, tint); }));

    const Action dismiss = [navigation = navigation] { navigation->dismiss(); };
    // Needs a sheet to be shown, as it reads `sheet_.back()`.
    const auto sheetLayer = [&] {
        const auto& front = model.sheet_.back();
        const auto shown = pages(sheet, front.id) | navigationBarState(isSheetBarHidden);
        if (front.page && front.page->coversWindow) return shown | onEscape(goBack);
        // The cross and the backdrop take the whole sheet away, while the back button and the
        // escape key close one page of it.
        const auto close = barButton(dismiss, Image::system("xmark") | frame({.width = 14, .height = 14}), tint);
        const auto leading = when(model.sheet_.size() > 1, [&] { return backButton(goBack, tint); });
        const auto content = VStack({.spacing = 0},
            when(!isSheetBarHidden.get(), [&] { return bar(front.page ? front.page->title : "", leading, close); }),
            shown);
        return ZStack(backdrop(dismiss), sheetPanel(content)) | onEscape(goBack);
    };

    // Ids start at 0, so -1 can stand for no sheet. A change of either id makes `WidthWatcher`
    // refit.
    const std::pair fronts(stack.back().id, sheet.empty() ? -1 : sheet.back().id);
    return ZStack(main | onEscape(isDeep ? goBack : Action()), when(!sheet.empty(), sheetLayer)) | clipped()
        | background(WidthWatcher{navigation, fronts});
}

} // namespace platform
