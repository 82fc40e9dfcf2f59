/*
 * Lays out text within limits on width and lines, and checks sizes, truncation and caret
 * positions. Expected widths are measured with the same layout, unlimited, so they do not depend
 * on a font's exact metrics. Blocks are compared as pointers where the tests are about sharing,
 * since equal requests must return one object.
 */
#include "Platform/Graphics/TextBlock.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

const Font font = Font::system(20);

double widthOf(std::string_view text, const Font& style = font) {
    return TextBlock::make(text, style)->size().width;
}

TEST(TextBlock, BreaksAndTruncates) {
    struct Case {
        std::string text;
        TextLimits limits;
        int lines;
        std::string widestLine;
        bool isTruncated = false;
    };
    // Limits lie a point beside a measured width, so that a text just fits or just does not. Seven
    // m at three to a line make 3 + 3 + 1, three lines. A carriage return with its line feed is
    // one break, and the space before an ellipsis is dropped.
    const Case cases[] = {
        {"", {}, 1, ""},
        {"tomato soup", {widthOf("tomato soup")}, 1, "tomato soup"},
        {"tomato soup", {widthOf("tomato soup") - 1}, 2, "tomato"},
        {"mmmmmmm", {widthOf("mmm") + 1}, 3, "mmm"},
        {"a\r\n\ntomato", {}, 3, "tomato"},
        {"a\ntomato\nsoup", {.lines = 2}, 2, "tomato…", true},
        {"tomato mmm", {widthOf("tomato …") + 1, 1}, 1, "tomato…", true},
        {"a mmmmmmm", {widthOf("mmm…") + 1, 2}, 2, "mmm…", true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const auto block = TextBlock::make(expected.text, font, expected.limits);
        // A line of this font is 24 high, and an empty text still has one.
        EXPECT_DOUBLE_EQ(block->size().height, expected.lines * 24);
        EXPECT_NEAR(block->size().width, widthOf(expected.widestLine), 0.5);
        EXPECT_EQ(block->isTruncated(), expected.isTruncated);
    }
}

TEST(TextBlock, KeepsItsLinesWithinTheWidthThatItReported) {
    const std::string text = "Stir the rice, off the heat, for half of the time; fluff & serve.";
    for (double width = 60; width < 500; width += 7.3) {
        const Font style = Font::system(13.4);
        const auto size = TextBlock::make(text, style, {width})->size();
        // The reported width is used as the new limit. Were it rounded down even slightly, the
        // longest line would break again and the block would grow taller.
        EXPECT_EQ(TextBlock::make(text, style, {size.width})->size().height, size.height) << width;
    }
}

TEST(TextBlock, MeasuresWeightKerningAndFractionalSizes) {
    EXPECT_GT(widthOf("Basket", Font::system(20, FontWeight::semibold)),
        widthOf("Basket", Font::system(20, FontWeight::medium)));
    // Kerning draws A and V together, by more than half a point at this size.
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5);
    // 10.4 / 20 is 0.52, so the width shrinks by the same factor and the size is not rounded to a
    // whole number.
    EXPECT_NEAR(widthOf("Basket", Font::system(10.4)), widthOf("Basket") * 0.52, 0.1);
    EXPECT_GT(widthOf("Basket "), widthOf("Basket"));
}

TEST(TextBlock, SharesALineAcrossLimitsThatItFits) {
    // Compares the pointers: a text that fits on one line shares the block made without limits.
    EXPECT_EQ(TextBlock::make("Basket", font, {300, 2, 0.5}), TextBlock::make("Basket", font));
}

TEST(TextBlock, LaysOutALineAloneWhicheverLimitsComeFirst) {
    // Sizes that nothing else lays out, so that each text comes first within a width.
    struct Case {
        Font font;
        double width;
        int lines;
    };
    const Case cases[] = {{Font::system(19.3), 400, 1}, {Font::system(19.4), 200, 2}};
    for (const auto& [style, width, lines] : cases) {
        SCOPED_TRACE(width);
        const auto within = TextBlock::make("Roasted courgette salad", style, {width, 2, 0.5});
        EXPECT_DOUBLE_EQ(within->size().height, lines * TextBlock::lineHeight(style));
        const auto line = TextBlock::make("Roasted courgette salad", style);
        EXPECT_DOUBLE_EQ(line->size().height, TextBlock::lineHeight(style));
        EXPECT_FALSE(line->isTruncated());
        // At 400 the title fits on one line and both requests share a block; at 200 it takes two,
        // so the unlimited line must be a block of its own.
        EXPECT_EQ(line == within, lines == 1);
        EXPECT_EQ(TextBlock::make("Roasted courgette salad", style, {width, 2, 0.5}), within);
    }
}

TEST(TextBlock, MapsCaretsToByteOffsets) {
    const auto block = TextBlock::make("é€😀 a", Font::system(17.5));
    // The characters take 2, 3, 4, 1 and 1 bytes, which gives these offsets. One point past a
    // caret is still nearest to that caret, so the offset must come back unchanged.
    for (const std::size_t offset : {0, 2, 5, 9, 10, 11}) EXPECT_EQ(block->offsetAt(block->caretX(offset) + 1), offset);
    // An offset past the end counts as the end.
    EXPECT_NEAR(block->caretX(99), block->size().width, 0.5);
    EXPECT_EQ(block->offsetAt(NAN), 0);
    EXPECT_EQ(block->offsetAt(infinity), 11);
}

TEST(TextBlock, SurvivesBadInput) {
    const std::string megabyte(1 << 20, 'x');
    // The length of 5 is given because the text contains a zero byte, at which a plain literal
    // would end.
    for (const auto& text : {megabyte, std::string(1 << 20, '\n'), std::string("a\xFF\xC3\0b", 5)}) {
        for (const double width : {-1.0, double(NAN), 100.0, infinity}) {
            for (const int lines : {-1, std::numeric_limits<int>::max()}) {
                const auto size = TextBlock::make(text, font, {width, lines})->size();
                // The sum is finite only if both parts are, so one test covers width and height.
                EXPECT_TRUE(
                    std::isfinite(size.width + size.height) && size.width >= 0 && size.width <= nonNegative(width));
            }
        }
    }
    // No line limit was given, so the layout has a bound of its own for very long texts.
    EXPECT_TRUE(TextBlock::make(megabyte, font, {100})->isTruncated());
    for (const double size : {0.0, -3.0, double(NAN), infinity})
        EXPECT_TRUE(std::isfinite(widthOf("a b", Font::system(size))));
}

} // namespace
} // namespace platform
