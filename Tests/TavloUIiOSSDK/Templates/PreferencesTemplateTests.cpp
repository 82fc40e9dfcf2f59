/*
 * Checks the preference chips, sections, guest counter and check list by laying them out from the
 * top left corner and probing exact points. Frames of texts serve as anchors from which the tests
 * work out where a chip, box or corner must be. Taps then show which area answers, with tag ids
 * noted in the shared script.
 */
#include "TavloUIiOSSDK/Templates/Preferences/PreferenceCheckList.h"
#include "TavloUIiOSSDK/Templates/Preferences/PreferenceChips.h"
#include "TavloUIiOSSDK/Templates/Preferences/PreferencesTemplates.h"
#include "Tests/Support/KitTest.h"

namespace tavlo::ui {
namespace {

using testing::ElementsAre;

Ref<TavlocoreCheckableTag> tagNamed(const std::string& name, bool isChecked = false, bool isDefault = true) {
    return makeRef(TavlocoreCheckableTag{makeRef(TavlocoreTag{"id-" + name, {{name}}}), isChecked, isDefault});
}

class PreferencesTemplateTest : public KitTest {
protected:
    // Pinning the view to the top left makes the first chip start at (0, 0), which the expected
    // origins rely on.
    void show(const View& view) { host.show(VStack(view) | fullSize(topLeading)); }

    void showChips(List<TavlocoreCheckableTag> tags, double width) {
        show(TavloPreferencesTagsListView{std::move(tags), {.size = {width, 500}}, noteToggle, noting("add")});
    }

    /// The frame of a chip without a cross, with its insets.
    Rect chip(const char* name) const {
        // Works outwards from the text: 18 points on either side and a fixed height of 48. The top
        // is rounded because the centre of a text can fall on a fraction of a point.
        const auto text = host.frame(name);
        return {{text.origin.x - 18, std::round(text.center().y - 24)}, {text.size.width + 36, 48}};
    }

    OffscreenHost host;
    const std::function<void(const Ref<TavlocoreCheckableTag>&)> noteToggle = [this](const auto& checkable) {
        script.note(checkable->tag->id);
    };
};

TEST_F(PreferencesTemplateTest, ChipsWrapOnlyBeyondTheWidthLessItsPadding) {
    const List<TavlocoreCheckableTag> tags{tagNamed("leek"), tagNamed("red onion"), tagNamed("egg")};
    showChips(tags, 1000);
    EXPECT_EQ(chip("Leek").origin, (Point{0, 0}));
    EXPECT_NEAR(chip("Red onion").origin.x, chip("Leek").maxX(), 0.01);
    const auto twoChips = chip("Red onion").maxX();

    // The list keeps 16 points of its width for padding. Two chips plus 16 just fit on one row;
    // with 15 the second one wraps.
    showChips(tags, twoChips + 16);
    EXPECT_EQ(chip("Red onion").origin.y, 0);
    EXPECT_EQ(chip("Egg").origin, (Point{0, 48}));
    EXPECT_EQ(chip("Add +").origin.y, 48);

    showChips(tags, twoChips + 15);
    EXPECT_EQ(chip("Red onion").origin, (Point{0, 48}));

    // No chip fits in 20 points, yet none is dropped: each takes its own row, so the button after
    // three chips starts at 3 * 48 = 144.
    showChips(tags, 20);
    EXPECT_EQ(chip("Leek").origin, (Point{0, 0}));
    EXPECT_EQ(chip("Add +").origin, (Point{0, 144}));
}

TEST_F(PreferencesTemplateTest, AChipShowsItsMarkAndACrossWhenTheShopperAddedIt) {
    showChips({tagNamed("leek"), tagNamed("egg", true, false)}, 390);
    // Twelve points in lies before the text, which begins at 18, so the pixel shows the fill and
    // not a letter.
    const auto fillOf = [&](const char* name) { return host.pixel(chip(name).origin + Point{12, 24}); };
    EXPECT_EQ(fillOf("Leek"), tavloColor(TavloColor::lightBackground));
    EXPECT_EQ(fillOf("Egg"), tavloColor(TavloColor::optionSelectedColor));
    // Only the tag with `isDefault` false gets an icon; its cross is drawn with the plus picture.
    EXPECT_THAT(host.imageNames(), ElementsAre("tavloPlus"));

    host.tapAt(chip("Leek").origin + Point{8, 24});
    host.tap(imageNamed("tavloPlus"));
    host.tap("Add +");
    EXPECT_THAT(script.takeCalls(), ElementsAre("id-leek", "id-egg", "add"));
}

TEST_F(PreferencesTemplateTest, ASectionTogglesTagsByIdAndCollapsesToItsTitle) {
    const auto isExpanded = Binding<bool>::variable(true);
    show(TypeSafePreferencesEquipment(TavloPreferencesEquipment()).content({
        .equipmentsTag = {tagNamed("oven"), makeRef(TavlocoreCheckableTag{makeRef(TavlocoreTag{"nameless"})})},
        .isExpanded = isExpanded,
        .onTogglePreference = noting("toggle"),
    }));
    host.tap("oven");
    // The second tag has an id and no name, so there is no text to look for; its row is reached 38
    // points below the first.
    host.tapAt(host.frame("oven").center() + Point{0, 38});
    EXPECT_THAT(script.takeCalls(), ElementsAre("toggle(id-oven)", "toggle(nameless)"));

    host.tap("My cooking equipment");
    EXPECT_FALSE(isExpanded.get());
    EXPECT_THAT(host.texts(), ElementsAre("My cooking equipment"));
}

TEST_F(PreferencesTemplateTest, TheGuestCounterReportsAnyNumberAndWritesNone) {
    const auto guests = Binding<std::int64_t>::variable(1);
    show(TavloPreferencesGuest().content({guests, noting("guests")}));
    // Both taps count from the bound value of 1, which the counter leaves alone: minus reports 0
    // and plus reports 2. Had the first tap been written back, plus would report 1.
    host.tap(imageNamed("tavloMinus"));
    host.tap(imageNamed("tavloPlus"));
    EXPECT_THAT(script.takeCalls(), ElementsAre("guests(0)", "guests(2)"));
    EXPECT_EQ(guests.get(), 1);
}

TEST_F(PreferencesTemplateTest, InACheckListOnlyTheBoxAnswersAndOnlyTheTopCornersAreRound) {
    // The black background shows through wherever the list does not paint, which makes its round
    // corners visible.
    show(TavloPreferencesListView{"Diets", "Pick any", {tagNamed("vegan", true), tagNamed("keto")}, noteToggle}
        | background(Color::black));
    EXPECT_THAT(host.texts(), ElementsAre("Diets", "Pick any", "vegan", "keto"));
    EXPECT_THAT(host.imageNames(), ElementsAre("tavloCheck"));

    const auto keto = host.frame("keto").center();
    host.tapAt(keto);
    // A tap on the name does nothing; at x = 26, on the same row, it hits the box.
    host.tapAt({26, keto.y});
    host.tap(imageNamed("tavloCheck"));
    EXPECT_THAT(script.takeCalls(), ElementsAre("id-keto", "id-vegan"));

    EXPECT_EQ(host.pixel({0, host.frame("Pick any").maxY() + 17}), Color::black);
    EXPECT_EQ(host.pixel({0, keto.y + 31}), tavloColor(TavloColor::white));
}

} // namespace
} // namespace tavlo::ui
