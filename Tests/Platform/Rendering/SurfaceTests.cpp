/*
 * Paints lists of commands onto small surfaces and checks the pixels, either against fixed values
 * or against a second painting that should come out the same. `placed` and `blackBox` build single
 * commands, `sampler` builds a varied set under one transform, and `Painting` paints a list over
 * its whole area as it is constructed. A test can then paint parts of it again, which replaces the
 * pixels of that area, starting from white, and does not add to them. The random cuts use fixed
 * seeds, so they are the same on every run.
 */
#include "Tests/Platform/SamplePictures.h"

#include <gmock/gmock.h>

#include <random>

namespace platform {
namespace {

using namespace test;
using Commands = std::vector<Command>;

// Alpha is in the top byte, the layout of `QRgb`, which is why `qGreen` can read these pixels.
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t black = 0xFF000000;
constexpr PixelRect everywhere{-10'000, -10'000, 10'000, 10'000};

CornerRadii all(double radius) {
    return {radius, radius, radius, radius};
}

// The origin is scaled along with the size: a rectangle at (4, 4) of 24 by 24 at scale 2 covers
// pixels 8 to 56 on both axes.
Command placed(draw::Content content, Rect rect, double scale = 1) {
    return {std::move(content), rect.size, {{scale, 0}, rect.origin * scale}, everywhere};
}

Command blackBox(Rect rect) {
    return placed(draw::Fill{{}, Color::black}, rect);
}

PictureRef checkerboard(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) image.setPixel(x, y, (x + y) % 2 ? white : black);
    }
    return Picture::decode(encoded(image));
}

class Painting : public Surface {
public:
    explicit Painting(const Commands& commands, int width = 100, int height = 100) {
        resize(width, height);
        paint(commands, bounds());
    }

    std::uint32_t at(int x, int y) const { return pixels()[y * bounds().width() + x]; }
    // Reads the green channel alone, which gives the shade only where red, green and blue are
    // equal.
    int grey(int x, int y) const { return qGreen(at(x, y)); }
    // Goes by the number of pixels in this painting and does not compare dimensions, so both must
    // have been made the same size.
    bool operator==(const Painting& other) const {
        return std::equal(pixels().begin(), pixels().end(), other.pixels().begin());
    }
};

/// One command of each kind, in a rectangle of `size` under `transform`.
Commands sampler(Size size, const Transform& transform) {
    // Encoded and decoded on the first call, then shared by all later ones.
    static const auto bitmap = checkerboard(301);
    const auto command = [&](draw::Content content) {
        return Command{std::move(content), size, transform, everywhere};
    };
    // Translucent, so that whatever is missing or painted twice beneath it changes the resulting
    // pixels.
    const Color veil = Color::blue.opacity(0.6);
    const Commands inner{command(draw::Fill{all(5), veil}), command(draw::Stroke{all(20), Color::red, {3.5}})};
    return {
        command(draw::Fill{{30, 0, 8, 2}, veil}),
        command(draw::Fill{all(1000), veil}),
        command(draw::Stroke{all(12), veil, {0.5}}),
        command(draw::Stroke{all(12), veil, {.lineWidth = 4, .lineCap = LineCap::round, .dash = {5, 7}}, {0.1, 0.8}}),
        command(draw::Gradient{Color::clear, Color::red, {0.5, 0.2}, {0.5, 1}}),
        command(draw::Gradient{veil, Color::red, {0, 0}, {1, 1}}),
        command(draw::Glyphs{
            TextBlock::make("Crème brûlée with a very long name, déjà vu", Font::system(31.5), {220}), veil}),
        command(draw::Bitmap{bitmap}),
        command(draw::Bitmap{Picture::systemSymbol("questionmark"), veil}),
        command(draw::Layer{draw::Clip{all(40)}, inner}),
        command(draw::Layer{draw::Opacity{0.4}, inner}),
        command(draw::Layer{draw::Brightness{-0.2}, inner}),
        command(draw::Layer{draw::Shadow{Color::black, 4, {3, -2}}, inner}),
    };
}

TEST(Surface, PixelsDependNeitherOnTheCutNorOnThePlace) {
    constexpr int width = 480;
    constexpr int height = 280;
    // Whole pixels, so that moved pixels can match a fresh painting exactly; a fraction would
    // change how edges are smoothed.
    constexpr PixelOffset shift{-37, 21};
    std::mt19937 random(1);

    // The first transform is upright and the second is turned, with an offset that falls between
    // pixels.
    for (const Transform& transform : {Transform{{2, 0}, {20, 30}}, Transform{{1.9, 0.3}, {40.3, -10.7}}}) {
        const auto commands = sampler({220.5, 110}, transform);
        // The translation is on the left, so it applies after the scaling and counts in surface
        // pixels.
        const auto shifted = sampler({220.5, 110}, Transform::translation({shift.x, shift.y}) * transform);
        for (std::size_t index = 0; index < commands.size(); ++index) {
            SCOPED_TRACE(testing::Message() << "command " << index << ", upright " << transform.isUpright());
            Painting whole({commands[index]}, width, height);
            Painting pieces({}, width, height);
            // The command has to leave a mark, or the comparisons below would hold without proving
            // anything.
            ASSERT_FALSE(pieces == whole);

            // Bands are 1 to 90 pixels high and pieces 1 to 150 wide, without gaps or overlaps.
            // The last ones may reach past the surface, which `paint` has to accept.
            for (int top = 0, bottom = 0; top < height; top = bottom) {
                bottom += 1 + int(random() % 90);
                for (int left = 0, right = 0; left < width; left = right) {
                    right += 1 + int(random() % 150);
                    pieces.paint({&commands[index], 1}, {left, top, right, bottom});
                }
            }
            EXPECT_TRUE(pieces == whole);

            // Moving by (-37, 21) leaves the top 21 rows and the columns from 480 - 37 = 443
            // without valid content, and the next two calls repaint just those. They overlap in
            // the top right corner, which does no harm because painting an area replaces it.
            whole.move(whole.bounds(), shift);
            whole.paint({&shifted[index], 1}, {0, 0, width, shift.y});
            whole.paint({&shifted[index], 1}, {width + shift.x, 0, width, height});
            EXPECT_TRUE(whole == Painting({shifted[index]}, width, height));
        }
    }
}

// Where a rectangle of opaque paint covers all that is painted, what lies beneath is left out; the pixels are those of
// painting it all, wherever the cut falls.
TEST(Surface, LeavesOutWhatAnOpaqueRectangleHides) {
    constexpr int width = 480;
    constexpr int height = 280;
    // Its pixels run from (61, 40) to (361, 190).
    const Rect cover{{60.5, 40}, {300, 150}};
    // The axis has length 1, as 0.96² + 0.28² = 1, so this turns the cover about its origin
    // without resizing it.
    const Transform turned{{0.96, 0.28}, cover.origin};
    // Only the first hides all that is beneath it. The others each differ in one respect, being
    // slightly translucent, rounded at the corners or turned, so that something beneath still
    // shows.
    const std::vector<std::pair<draw::Fill, Transform>> covers{
        {{{}, Color::black}, Transform::translation(cover.origin)},
        {{{}, Color::black.opacity(0.98)}, Transform::translation(cover.origin)},
        {{all(6), Color::black}, Transform::translation(cover.origin)},
        {{{}, Color::black}, turned},
    };
    std::mt19937 random(2);
    for (std::size_t index = 0; index < covers.size(); ++index) {
        SCOPED_TRACE(testing::Message() << "cover " << index);
        const auto& [fill, transform] = covers[index];
        // At scale 2 these reach from (20, 30) to (461, 250), so an upright cover has paint
        // beneath it and around all its edges.
        auto commands = sampler({220.5, 110}, {{2, 0}, {20, 30}});
        // Over the opaque picture, and under what is translucent.
        commands.insert(commands.begin() + 8, Command{fill, cover.size, transform, everywhere});
        const Painting whole(commands, width, height);

        Painting pieces({}, width, height);
        for (int top = 0, bottom = 0; top < height; top = bottom) {
            bottom += 1 + int(random() % 90);
            for (int left = 0, right = 0; left < width; left = right) {
                right += 1 + int(random() % 150);
                pieces.paint(commands, {left, top, right, bottom});
            }
        }
        EXPECT_TRUE(pieces == whole);

        // Just within it, one pixel beyond each edge, and inside, each on pixels that must not show.
        for (const PixelRect piece : std::initializer_list<PixelRect>{
                 {61, 40, 361, 190}, {60, 40, 361, 190}, {61, 40, 362, 190}, {61, 39, 361, 190}, {61, 40, 361, 191},
                 {90, 70, 200, 100}}) {
            // Starts out red, so that a pixel wrongly taken as hidden and left unpainted would
            // differ from `whole`.
            Painting painting({placed(draw::Fill{{}, Color::red}, {{}, {width, height}})}, width, height);
            painting.paint(commands, piece);
            // Counted and checked once, so a bad piece gives one failure and not one for each
            // pixel.
            int differing = 0;
            for (int y = piece.top; y < piece.bottom; ++y) {
                for (int x = piece.left; x < piece.right; ++x) differing += painting.at(x, y) != whole.at(x, y);
            }
            EXPECT_EQ(differing, 0) << piece.left << " " << piece.top << " " << piece.right << " " << piece.bottom;
        }
    }
}

TEST(Surface, TouchesNothingOutsideTheBoundsOfACommand) {
    for (auto command : sampler({100, 100}, {})) {
        command.bounds = {0, 0, 50, 100};
        Painting painting({command});
        // Painting no commands turns the left half white again. Anything the command had drawn at
        // x = 50 or beyond would remain and fail the comparison.
        painting.paint({}, command.bounds);
        EXPECT_TRUE(painting == Painting({})) << command.content.index();
    }
}

TEST(Surface, AClipHasTheSmoothEdgeOfTheSameShapeFilled) {
    const Rect rect{{10, 10}, {80, 70}};
    // The box is larger than the clip, so every edge that shows comes from the clip and none from
    // the box.
    const Painting clipped({placed(draw::Layer{draw::Clip{{16, 0, 9, 16}}, {blackBox({{}, {100, 100}})}}, rect)});
    const Painting filled({placed(draw::Fill{{16, 0, 9, 16}, Color::black}, rect)});

    int partlyCovered = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            ASSERT_NEAR(clipped.grey(x, y), filled.grey(x, y), 1) << x << ", " << y;
            partlyCovered += clipped.at(x, y) != white && clipped.at(x, y) != black;
        }
    }
    // Two hard edges would also agree with each other, so this makes sure that there are smoothed
    // pixels at all.
    EXPECT_GT(partlyCovered, 50);
    // (11, 11) is cut away by the corner of radius 16, while (89, 10) is the last pixel of the
    // square top right corner.
    EXPECT_EQ(clipped.at(11, 11), white);
    EXPECT_EQ(clipped.at(89, 10), black);
}

TEST(Surface, OutlinesAreCrispAtEveryScale) {
    for (const int scale : {1, 2, 3}) {
        const Painting painting({placed(draw::Stroke{all(4), Color::black}, {{4, 4}, {24, 24}}, scale)});
        std::vector<std::uint32_t> row;
        // The row crosses the outline halfway down, where both sides are straight. At scale 3 that
        // makes 6 black pixels and 94 white ones, which leaves no room for a blurred grey.
        for (int x = 0; x < 100; ++x) row.push_back(painting.at(x, 16 * scale));
        EXPECT_EQ(std::count(row.begin(), row.end(), black), 2 * scale);
        EXPECT_EQ(std::count(row.begin(), row.end(), white), 100 - 2 * scale);
    }
}

TEST(Surface, TrimsAndDashesRunClockwiseFromTheRight) {
    const Rect rect{{10, 10}, {80, 80}};
    // Radii of 40 make the square a circle around (50, 50), and the first quarter runs from its
    // rightmost point to its lowest.
    const Painting quarter({placed(draw::Stroke{all(40), Color::black, {4}, {0, 0.25}}, rect)});
    EXPECT_EQ(quarter.at(78, 78), black);
    // These lie on the same circle but in the other three quarters, two of them just beyond the
    // ends of the arc.
    for (const auto& [x, y] : {std::pair{89, 47}, {47, 89}, {21, 21}}) EXPECT_EQ(quarter.at(x, y), white);

    const Painting dashed({placed(draw::Stroke{{}, Color::black, {.lineWidth = 2, .dash = {6, 4}}}, rect)});
    // The path starts in the middle of the right edge, at y = 50, and runs down: 50 to 55 are
    // black, 56 to 59 white, and so on. The line is centred on x = 90, so column 90 is within it.
    for (int y = 50; y < 80; ++y) EXPECT_EQ(dashed.at(90, y), y % 10 < 6 ? black : white) << y;
}

TEST(Surface, ScalesPicturesWithoutAliasing) {
    const Rect rect{{}, {37, 37}};
    const Painting shrunk({placed(draw::Bitmap{checkerboard(400)}, rect)});
    // Each pixel covers about 11 by 11 squares, which average to mid grey; picking single source
    // pixels would give black or white.
    for (int x = 0; x < 37; ++x) EXPECT_NEAR(shrunk.grey(x, x), 128, 4);

    const auto half = Picture::decode(drawing(2, 2, R"(<rect width="1" height="2" fill="red"/>)"));
    // The colour replaces the red of the drawing, and its empty half leaves the white beneath.
    // Smoothing between the two halves would show as grey at 49 or 50.
    const Painting enlarged({placed(draw::Bitmap{half, Color::black}, {{}, {100, 100}})});
    EXPECT_EQ(enlarged.at(49, 50), black);
    EXPECT_EQ(enlarged.at(50, 50), white);
}

TEST(Surface, EffectsApplyToTheGroup) {
    const Rect rect{{30, 30}, {40, 40}};
    // Commands within a layer are placed on the surface and not relative to the layer, so both
    // carry the same `rect`.
    const auto through = [&](const draw::Effect& effect) {
        return Commands{placed(draw::Layer{effect, {blackBox(rect), blackBox(rect)}}, rect)};
    };

    // The two boxes coincide. Fading each by itself would let only a quarter of the white through,
    // about 64, where fading the group gives 128.
    EXPECT_NEAR(Painting(through(draw::Opacity{0.5})).grey(50, 50), 128, 1);
    EXPECT_EQ(Painting(through(draw::Opacity{0.5})).at(10, 10), white);
    EXPECT_EQ(Painting(through(draw::Brightness{0.2})).grey(50, 50), 51);

    const Painting shadowed(through(draw::Shadow{Color::black, 6, {10, 0}}));
    // The shadow's right edge is at 70 + 10 = 80. The blur is symmetrical about it, so the pixels
    // on either side add up to full white.
    EXPECT_NEAR(shadowed.grey(79, 50) + shadowed.grey(80, 50), 255, 4);
    EXPECT_LT(shadowed.grey(85, 50), 250);
    EXPECT_EQ(shadowed.at(92, 50), white);
}

// Most calls have no expectation of their own: it is enough that they return.
TEST(Surface, SurvivesBadNumbers) {
    Painting painting({}, 20, 20);
    for (const double bad : {0.0, -5.0, 1e-9, 1e7, 1e30, infinity, double(NAN)}) {
        for (const Point axis : {Point{2, 0}, Point{1, 1}}) {
            // The bad number is in turn the size, the offset and the scale, and after that a
            // parameter of the content itself.
            painting.paint(sampler({bad, bad}, {axis}), everywhere);
            painting.paint(sampler({10, 10}, {axis, {bad, -bad}}), everywhere);
            painting.paint(sampler({10, 10}, {axis * bad}), everywhere);
        }
        const Rect rect{{}, {10, 10}};
        const draw::Content contents[] = {
            draw::Fill{all(bad), {{float(bad), 0, 0, float(bad)}}},
            draw::Stroke{all(bad), Color::red, {.lineWidth = bad, .dash = {bad, bad}}, {0, bad}},
            draw::Gradient{Color::red, Color::blue, {0, bad}, {0, bad}},
            draw::Gradient{Color::red, Color::blue, {bad, 0}, {1, bad}},
            draw::Glyphs{TextBlock::make("a", Font::system(bad)), Color::red},
            draw::Layer{draw::Opacity{bad}, {blackBox(rect)}},
            draw::Layer{draw::Brightness{bad}, {blackBox(rect)}},
            draw::Layer{draw::Shadow{Color::red, bad, {bad, 0}}, {blackBox(rect)}},
        };
        for (const auto& content : contents) painting.paint(Commands{placed(content, rect)}, everywhere);
    }
    // Extreme numbers that still describe a rectangle have to paint it.
    EXPECT_EQ(Painting({blackBox({{-1e9, 0}, {infinity, 1e12}})}).at(50, 50), black);

    // A negative width leaves the surface without pixels, and painting and moving then have to do
    // nothing.
    painting.resize(-1, 5);
    painting.paint(sampler({10, 10}, {}), everywhere);
    painting.move(everywhere, {3, 3});
    EXPECT_TRUE(painting.pixels().empty());
}

} // namespace
} // namespace platform
