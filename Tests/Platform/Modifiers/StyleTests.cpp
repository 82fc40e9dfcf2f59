/*
 * Small views are drawn off screen, and one pixel or the size of a text tells which colour or font
 * reached them. The tests pin down the rule that a modifier nearer the view beats one further out,
 * and that both beat the default. Sizes are compared with a text block made directly from the
 * expected font.
 */
#include "Platform/Graphics/TextBlock.h"
#include "Tests/Platform/ViewTesting.h"

namespace platform {
namespace {

/// A red square drawing, 40 points a side.
Image redSquare() {
    const auto* const svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><path d="M0 0H40V40H0z" fill="red"/></svg>)";
    return Image(Picture::decode(svg, "red"));
}

TEST(Styles, TheNearestColourWinsOverEachDefault) {
    const auto square = Rectangle() | frame({.width = 40, .height = 40});
    const auto button = Button({}, square);
    const struct {
        const char* rule;
        View view;
        Color expected;
    } cases[] = {
        {"a shape takes the foreground colour, black by default", square, Color::black},
        {"the nearest colour wins", square | foregroundColor(Color::red) | foregroundColor(Color::blue), Color::red},
        {"a button is blue", button, Color::blue},
        {"unless it is given a colour", button | foregroundColor(Color::red), Color::red},
        {"a plain one looks like its label", button | buttonStyle(ButtonStyle::plain), Color::black},
        {"a disabled one is grey", button | disabled(), Color::gray},
        {"nothing enables it further in", VStack(button | disabled(false)) | disabled(), Color::gray},
        {"a picture keeps its own colours", redSquare() | foregroundColor(Color::blue), Color::red},
        {"a template takes the foreground colour", redSquare().asTemplate() | foregroundColor(Color::blue),
            Color::blue},
    };
    for (const auto& [rule, view, expected] : cases) {
        // A 40-point square in the middle of 60 points covers 10 to 50, so (30, 30) lies well
        // inside it.
        OffscreenHost host(view, {.size = {60, 60}});
        EXPECT_EQ(host.pixel({30, 30}), expected) << rule;
    }
}

TEST(Styles, TheNearestFontWinsOverSeventeenPointsRegular) {
    const auto sizeOf = [](const View& view) { return OffscreenHost(view).frame("Leek").size; };
    const auto blockOf = [](const Font& font) { return TextBlock::make("Leek", font)->size(); };

    EXPECT_EQ(sizeOf(Text("Leek")), blockOf(Font::system(17)));
    EXPECT_EQ(sizeOf(Text("Leek") | font(Font::system(30)) | font(Font::system(11))), blockOf(Font::system(30)));
    // Only the weight is set nearer the text, so the size comes from the outer font while its
    // light weight loses to bold.
    EXPECT_EQ(sizeOf(Text("Leek") | fontWeight(FontWeight::bold) | font(Font::system(30, FontWeight::light))),
        blockOf(Font::system(30, FontWeight::bold)));
    // Were bold as wide as regular, the check above could pass with the weight lost.
    EXPECT_GT(blockOf(Font::system(30, FontWeight::bold)).width, blockOf(Font::system(30)).width);
}

TEST(Styles, RedactedTextsAndPicturesAreGreyBlocks) {
    for (const View& view : {Text("MMMM") | font(Font::system(40)), View(redSquare())}) {
        OffscreenHost host(view | redacted(), {.size = {60, 60}});
        const auto shown = host.pixel({30, 30}).components;
        // A quarter of the grey over white: a grey of 0.5 would show as 0.75 + 0.125 = 0.875.
        // Black text and a red picture must both give it, so nothing of their own colours shows
        // through.
        const auto veiled = [](float grey) { return 0.75 + 0.25 * grey; };
        EXPECT_NEAR(shown.red, veiled(Color::gray.components.red), 1 / 255.0);
        EXPECT_NEAR(shown.blue, veiled(Color::gray.components.blue), 1 / 255.0);
    }
}

} // namespace
} // namespace platform
