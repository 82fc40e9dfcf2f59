/*
 * Exercises text fields through taps, keys, the clipboard and an input method, and checks both the
 * bound value and the editing state. A field takes typing only after a tap gives it the focus.
 * Many checks type a bar at the end: it marks where the caret stood and replaces whatever was
 * selected, so one string shows both.
 */
#include "Platform/Foundation/Clipboard.h"
#include "Platform/Graphics/TextBlock.h"
#include "Platform/Hosting/OffscreenHost.h"
#include "Platform/UI.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using enum KeyCode;

constexpr KeyModifiers shift{.selects = true};
constexpr KeyModifiers word{.byWord = true};

struct TextFieldTest : testing::Test {
    /// Puts the caret at the end of `initial`.
    void edit(const std::string& initial) {
        text.set(initial);
        host.flush();
        // Lets time pass so that this tap is not counted together with those of the case before,
        // since quick taps select a word or everything.
        host.advance(Seconds(1));
        host.tapAt({195, 20});
        host.press(end);
    }

    // Measures the prefix to find where it ends on screen, halfway down the window of 40.
    Point at(const std::string& prefix) const { return {TextBlock::make(prefix, {})->size().width, 20}; }

    Binding<std::string> text = Binding<std::string>::variable("");
    OffscreenHost host{TextField("Search", text), {.size = {200, 40}}};
};

TEST_F(TextFieldTest, TakesTextOnlyOnceTappedAndFollowsItsBinding) {
    EXPECT_THROW(host.type("a"), std::runtime_error);
    EXPECT_EQ(host.frame("Search").size, (Size{200, TextBlock::lineHeight({})}));

    host.tap("Search");
    host.type("crème");
    EXPECT_EQ(text.get(), "crème");
    EXPECT_FALSE(host.needsFrame());

    // A write from outside empties the field without ending the editing, so typing goes on without
    // another tap.
    text.set("");
    host.flush();
    EXPECT_TRUE(host.shows("Search"));
    host.type("x");
    EXPECT_EQ(text.get(), "x");
}

TEST_F(TextFieldTest, KeysMoveSelectAndDelete) {
    struct Case {
        std::string before;
        std::vector<std::pair<KeyCode, KeyModifiers>> keys;
        /// After a bar was typed.
        std::string after;
    };
    // The caret moves by visible characters: one backspace removes the e with its combining
    // accent, and one forward delete the whole joined emoji. Bytes that are not valid UTF-8 count
    // singly. Moving past either end does nothing. Copying without a selection leaves the
    // clipboard alone, so the second copy in \"abab|\" does not spoil the paste.
    const Case cases[] = {
        {"ab", {{left, {}}}, "a|b"},
        {"ab", {{home, {}}, {left, {}}, {backspace, {}}}, "|ab"},
        {"ab", {{right, {}}, {forwardDelete, {}}}, "ab|"},
        {"ae\u0301", {{backspace, {}}}, "a|"},
        {"👩‍🍳b", {{home, {}}, {forwardDelete, {}}}, "|b"},
        {"abc", {{left, shift}, {left, shift}}, "a|"},
        {"abc", {{home, shift}, {right, {}}}, "abc|"},
        {"abc", {{selectAll, {}}, {left, {}}}, "|abc"},
        {"pâte, brisée ", {{left, word}}, "pâte, |brisée "},
        {"pâte, brisée", {{home, {}}, {right, word}}, "pâte|, brisée"},
        {"red onion", {{backspace, word}}, "red |"},
        {"red onion", {{left, {.selects = true, .byWord = true}}, {cut, {}}, {home, {}}, {paste, {}}}, "onion|red "},
        {"ab", {{selectAll, {}}, {copy, {}}, {end, {}}, {copy, {}}, {paste, {}}}, "abab|"},
        {"a\xFF\xC3", {{backspace, {}}, {left, {}}}, "a|\xFF"},
    };
    for (const auto& [before, keys, after] : cases) {
        edit(before);
        for (const auto& [key, modifiers] : keys) host.press(key, modifiers);
        host.type("|");
        EXPECT_EQ(text.get(), after);
    }
}

TEST_F(TextFieldTest, ThePointerPlacesTheCaretAndSelects) {
    const auto typedAfter = [&](const Action& gesture) {
        edit("one two three");
        gesture();
        host.type("|");
        return text.get();
    };
    const auto taps = [&](int count) {
        return [this, count] {
            for (int tap = 0; tap < count; ++tap) host.tapAt(at("one t"));
        };
    };
    EXPECT_EQ(typedAfter(taps(1)), "one t|wo three");
    EXPECT_EQ(typedAfter(taps(2)), "one | three");
    EXPECT_EQ(typedAfter(taps(3)), "|");
    // Dragging backwards selects from the end of \"two\" to the middle of \"one\", and the bar
    // replaces \"e two\".
    EXPECT_EQ(typedAfter([&] { host.drag(at("one two"), at("on") - at("one two")); }), "on| three");
}

TEST_F(TextFieldTest, AnInputMethodWritesOnlyWhatItCommits) {
    edit("a");
    const double caret = host.keyboard().inputState()->caretFrame.minX();
    // The composed letters move the caret on screen but do not reach the binding until text is
    // committed.
    host.keyboard().compose("ni");
    host.flush();
    EXPECT_EQ(text.get(), "a");
    EXPECT_GT(host.keyboard().inputState()->caretFrame.minX(), caret);

    host.type("你");
    EXPECT_EQ(text.get(), "a你");
}

TEST_F(TextFieldTest, ALongTextStaysOnOneLineWithTheCaretInView) {
    edit("");
    // The line break must become a space, and the text is far wider than the field, so the field
    // has to scroll to keep the caret at its right edge, 200.
    setClipboardText("first line\n" + std::string(1 << 20, 'w'));
    host.press(paste);
    EXPECT_TRUE(text.get().starts_with("first line w"));

    EXPECT_NEAR(host.keyboard().inputState()->caretFrame.maxX(), 200, 0.1);
    host.press(home);
    EXPECT_NEAR(host.keyboard().inputState()->caretFrame.minX(), 0, 0.1);
}

TEST_F(TextFieldTest, EditingEnds) {
    const auto field = [&](bool isCovered, bool isDisabled) {
        return TextField("Search", text) | covered(isCovered) | disabled(isDisabled);
    };
    const Action ways[] = {
        endEditing,
        [&] { host.press(enter); },
        [&] { host.press(escape); },
        [&] { host.tapAt({100, 1}); },
        [&] { host.show(field(true, false)); },
        [&] { host.show(field(false, true)); },
        [&] { host.show({}); },
    };
    // Each way must end the editing on its own, so each round shows the field again and first
    // makes sure that it is being edited.
    for (const auto& way : ways) {
        host.show(field(false, false));
        host.tap("Search");
        ASSERT_TRUE(host.keyboard().inputState());
        way();
        EXPECT_FALSE(host.keyboard().inputState()) << "way " << &way - ways;
    }
}

TEST(NumberFieldTest, WritesWhatItCanReadAndLeavesTheTypingAlone) {
    const auto budget = Binding<double>::variable(25);
    OffscreenHost host(TextField("", budget, {}, KeyboardType::numberPad) | padding(20));
    // The tap is 25 below the number's centre and still starts editing, with the caret after the
    // digits: typing 0 turns 25 into 250.
    host.tapAt(host.frame("25").center() + Point{0, 25});
    host.type("0 €.x");
    EXPECT_EQ(budget.get(), 250);

    setClipboardText("12.50");
    host.press(paste);
    host.press(selectAll);
    host.press(backspace);
    // An emptied field cannot be read as a number, so the last value stays.
    EXPECT_EQ(budget.get(), 250);
    EXPECT_THAT(host.texts(), testing::IsEmpty());

    host.type("007");
    EXPECT_EQ(budget.get(), 7);
    // The value is already 7, but the field keeps what was typed until editing ends, and only then
    // shows the number in its own format.
    EXPECT_TRUE(host.shows("007"));
    host.press(enter);
    EXPECT_TRUE(host.shows("7"));
}

} // namespace
} // namespace platform
