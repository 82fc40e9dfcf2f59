/*
 * Checks the general templates (empty, error, title, section header, no results and search) by
 * their texts, the colour of single pixels and the calls their buttons note. Styles and measures
 * come from shared objects that the tests overwrite, so a Restored guard is made before each such
 * change. Pixel checks compare colours exactly, and those that probe at half points draw at a
 * scale of 2.
 */
#include "TavloUIiOSSDK/Kit/GeneralTemplates.h"
#include "TavloUIiOSSDK/Kit/Internal/ToggleTitle.h"
#include "TavloUIiOSSDK/Kit/TavloGeneralSearch.h"
#include "TavloUIiOSSDK/Kit/TavloNoSearchResults.h"
#include "Tests/Support/KitTest.h"

namespace tavlo::ui {
namespace {

using GeneralTemplates = KitTest;
using testing::ElementsAre;
using testing::IsEmpty;

// A copy of a shared object would restyle nothing.
template <class T>
constexpr bool isCopyable = std::is_copy_constructible_v<T> || std::is_copy_assignable_v<T>;
static_assert(!isCopyable<Dimension> && !isCopyable<LirpFontStyleProvider>);

// Tells whether a pixel of exactly this colour lies in the leftmost 20 points of the frame, over
// its full height. The half-point step visits each pixel at a scale of 2. One match is enough,
// since the blended edges of a glyph equal neither the text colour nor the background.
bool isDrawnIn(OffscreenHost& host, const Query& query, Color color) {
    const auto area = host.frame(query);
    for (double y = area.minY(); y < area.maxY(); y += 0.5) {
        for (double x = area.minX(); x < area.minX() + 20; x += 0.5) {
            if (host.pixel({x, y}) == color) return true;
        }
    }
    return false;
}

TEST_F(GeneralTemplates, TheEmptyViewHasItsButtonOnlyWithAnAction) {
    const auto button = Localization::catalog().tryAnotherSearch().localised();
    OffscreenHost host(TavloGeneralEmpty().content({}));
    EXPECT_THAT(host.texts(), ElementsAre(Localization::catalog().noRecipeFound().localised()));

    host.show(TavloGeneralEmpty().content({.onOptionalCallback = noting("again")}));
    host.tap(button);
    EXPECT_THAT(script.takeCalls(), ElementsAre("again"));
}

TEST_F(GeneralTemplates, TheErrorViewAlwaysHasItsButton) {
    // The button is there even with an empty action, and tapping it does nothing; the single note
    // comes from the second round.
    for (const auto& action : {Action(), Action(noting("retry"))}) {
        OffscreenHost host(DefaultErrorView().content({action}));
        host.tap(Localization::error().retry().localised());
    }
    EXPECT_THAT(script.takeCalls(), ElementsAre("retry"));
}

TEST_F(GeneralTemplates, AHostsStyleColoursATitleButNotATextWithAColourOfItsOwn) {
    const LirpFontStyle style{Font::system(40, FontWeight::bold), Color::blue};
    auto& fonts = LirpFontStyleProvider::sharedInstance();
    // The guards must come before the assignments below, or they would hold the blue style instead
    // of the one to put back.
    const Restored title(fonts.titleBigStyle);
    const Restored subtitle(fonts.subtitleStyle);
    fonts.titleBigStyle = style;
    fonts.subtitleStyle = style;
    script.setText("catalog.noRecipeFound", "Nothing");

    OffscreenHost host(VStack(DefaultTitleView().content({"Meals", "Mine"}), TavloGeneralEmpty().content({})),
        {.scale = 2});
    EXPECT_GT(host.frame("Meals").size.height, 40);
    // Both styles are now blue, yet only the title turns blue: the subtitle and the empty view's
    // text set a colour themselves, which wins over the style's.
    EXPECT_TRUE(isDrawnIn(host, "Meals", Color::blue));
    EXPECT_TRUE(isDrawnIn(host, "Mine", tavloColor(TavloColor::primary)));
    EXPECT_TRUE(isDrawnIn(host, "Nothing", tavloColor(TavloColor::standardDarkText)));
}

TEST_F(GeneralTemplates, ASectionHeaderFollowsTheHostsMeasuresAndAnswersToItsEdge) {
    const Restored padding(Dimension::sharedInstance().lPadding);
    Dimension::sharedInstance().lPadding = 30;
    OffscreenHost host(ToggleTitle{.title = "Diet", .toggleIsExpanded = noting("toggle")});
    EXPECT_EQ(host.frame("Diet").minX(), 30);
    // Five points from the left lies in the 30 points of padding before the title, so this shows
    // that the padding takes taps too.
    host.tapAt({5, 422});
    EXPECT_THAT(script.takeCalls(), ElementsAre("toggle"));
}

TEST_F(GeneralTemplates, TheNoResultsMessageStandsBesideItsMarkOnAPrimaryBand) {
    OffscreenHost host(TavloNoSearchResults{.message = "No tomatoes today"}, {.scale = 2});
    const auto mark = host.frame(imageNamed("exclamationmark"));
    const auto message = host.frame("No tomatoes today");
    EXPECT_EQ(mark.size, (Size{5, 25}));
    EXPECT_EQ(message.minX() - mark.maxX(), 16 + 8) << "the mark's trailing padding and the row's spacing";

    const auto primary = tavloColor(TavloColor::primary);
    const auto y = mark.center().y;
    // Each edge of the band is pinned by two probes half a point to either side of it: 31.5 points
    // before the mark is still primary, 32.5 is not. The same is done above the mark with 15.5 and
    // 16.5.
    EXPECT_EQ(host.pixel({mark.minX() - 31.5, y}), primary);
    EXPECT_NE(host.pixel({mark.minX() - 32.5, y}), primary) << "the band reaches 32 points before the mark";
    EXPECT_EQ(host.pixel({mark.minX() + 1, mark.minY() - 15.5}), primary);
    EXPECT_NE(host.pixel({mark.minX() + 1, mark.minY() - 16.5}), primary) << "and 16 above it";
    EXPECT_EQ(host.pixel(mark.center()), tavloColor(TavloColor::danger));
}

TEST_F(GeneralTemplates, ASearchTakesFourCharactersAndCanBeCleared) {
    const auto text = Binding<std::string>::variable("");
    const TypeSafeSearch search = TavloGeneralSearch{.hasButton = true};
    OffscreenHost host(search.content({text, "Unused", noting("apply")}));
    // The position is taken once and used for both later taps, so the button must not move when
    // the clearing mark appears.
    const auto apply = host.frame(imageNamed("tavloSearch").nth(1)).center();
    const Point outline{10, 422};
    EXPECT_TRUE(host.shows(Localization::catalog().searchTitle().localised()));
    EXPECT_FALSE(host.shows(imageNamed("xmark")));
    EXPECT_EQ(host.pixel(outline), tavloColor(TavloColor::border));

    // Three characters but four bytes in UTF-8, so a limit that counted bytes would let this
    // through. The outline already turns primary here, before the text is long enough to apply.
    text.set("thé");
    // The change made through the binding has to reach the drawn view before the tap and the pixel
    // check.
    host.flush();
    host.tapAt(apply);
    EXPECT_THAT(script.takeCalls(), IsEmpty());
    EXPECT_EQ(host.pixel(outline), tavloColor(TavloColor::primary));

    text.set("thés");
    host.flush();
    host.tapAt(apply);
    EXPECT_THAT(script.takeCalls(), ElementsAre("apply"));

    host.tap(imageNamed("xmark"));
    EXPECT_EQ(text.get(), "");

    // The text was cleared above, so neither the clearing mark nor a button image is left beside
    // the search icon.
    host.show(TavloGeneralSearch{.hasButton = false}.content({text}));
    EXPECT_THAT(host.imageNames(), ElementsAre("tavloSearch"));
}

} // namespace
} // namespace tavlo::ui
