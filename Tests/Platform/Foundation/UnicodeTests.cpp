/*
 * Walks UTF-8 text by visible characters and changes its case, with broken bytes among the input.
 */
#include "Platform/Foundation/Unicode.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Unicode, StepsOverWhatAReaderTakesForOneCharacter) {
    const std::string_view text = "ae\u0301🇫🇷\xFFz";
    // Byte offsets: a takes 1 byte, e with its combining accent 1 + 2, the flag's two code points
    // 4 + 4, the stray byte 1 and z 1, which gives 0, 1, 4, 12, 13, 14.
    const std::size_t boundaries[] = {0, 1, 4, 12, 13, 14};
    EXPECT_EQ(characterCount(text), 5);
    for (std::size_t index = 1; index < std::size(boundaries); ++index) {
        EXPECT_EQ(nextCharacter(text, boundaries[index - 1]), boundaries[index]);
        EXPECT_EQ(previousCharacter(text, boundaries[index]), boundaries[index - 1]);
    }
    EXPECT_EQ(nextCharacter(text, 99), 14);
    EXPECT_EQ(previousCharacter(text, 0), 0);
    EXPECT_EQ(previousCharacter({}, 3), 0);
    EXPECT_EQ(characterCount({}), 0);
}

TEST(Unicode, ChangesCaseBeyondAscii) {
    EXPECT_EQ(capitalized("éclair AU œuf"), "Éclair Au Œuf");
    EXPECT_EQ(folded("Spicy TOMATO_12 [x]"), "spicy tomato_12 [x]");
    EXPECT_EQ(folded("Crème BRÛLÉE, Œuf, Soße"), "creme brulee, oeuf, sosse");
    EXPECT_EQ(folded("A\xC3"), "a\uFFFD");
}

} // namespace
} // namespace platform
