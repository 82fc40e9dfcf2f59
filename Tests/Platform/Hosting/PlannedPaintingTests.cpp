#include "Platform/Rendering/Surface.h"
#include "Tests/Platform/ViewTesting.h"

#include <random>

namespace platform {
namespace {

constexpr OffscreenOptions options{.size = {120, 160}, .scale = 2};
constexpr Point onList{60, 80};
constexpr std::uint32_t scribble = 0xFF00FF00;

View list() {
    const std::vector<Color> colors{Color::red, Color::blue, Color::white, Color::gray};
    return ScrollView(ForEach(std::size_t(60), [=](std::size_t row) {
        return HStack(Text("Row " + std::to_string(row)), Spacer(), colors[row % colors.size()] | frame({.width = 30}))
            | frame({.height = 37});
    }));
}

/// The pixels of a window, kept by someone else and wider than the host, as a backing store is.
struct KeptPixels {
    static constexpr int margin = 7;
    int width;
    int height;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(std::size_t((width + margin) * height), scribble);

    std::uint32_t* topLeft() { return pixels.data(); }
    std::ptrdiff_t rowStep() const { return width + margin; }

    void overwrite(PixelRect area) {
        for (int y = area.top; y < area.bottom; ++y) {
            std::fill_n(pixels.begin() + y * rowStep() + area.left, area.width(), scribble);
        }
    }

    /// As a display server moves them.
    void move(PixelRect destination, PixelOffset distance) {
        const auto copy = pixels;
        for (int y = destination.top; y < destination.bottom; ++y) {
            std::copy_n(copy.begin() + (y - distance.y) * rowStep() + destination.left - distance.x,
                destination.width(), pixels.begin() + y * rowStep() + destination.left);
        }
    }

    bool operator==(const Surface& surface) const {
        for (int y = 0; y < height; ++y) {
            const auto row = surface.pixels().subspan(std::size_t(y * width), std::size_t(width));
            if (!std::ranges::equal(row, std::span(pixels).subspan(std::size_t(y * rowStep()), std::size_t(width)))) {
                return false;
            }
        }
        return true;
    }
};

// A window paints later than it plans, sometimes after a second plan, into pixels of its own that it may have lost in
// part, or moved itself over part of the planned move. Whatever befell them, they end as a host's painted afresh.
TEST(PlannedPainting, EndsAsAFreshPaintingWhateverWasLostOrPlannedAgain) {
    std::mt19937 random(7);
    const auto below = [&](int limit) { return int(random() % unsigned(limit)); };
    OffscreenHost window(list(), options);
    window.buildFrame();
    window.planFrame();
    const auto bounds = PixelRect{0, 0, 240, 320};
    KeptPixels kept{bounds.width(), bounds.height()};
    window.paintPlanned(kept.topLeft(), kept.rowStep(), {bounds});
    std::vector<double> wheeled;

    for (int step = 0; step < 30; ++step) {
        for (int plans = 1 + below(2); plans > 0; --plans) {
            const double distance = below(3) ? below(90) - 30 : 0;
            wheeled.push_back(distance);
            window.wheel(onList, {0, -distance}, true);
            window.settle();
            window.planFrame();
        }
        // Pixels are moved before any are lost, since nobody moves what is lost.
        PixelRect moved;
        if (const auto [destination, distance] = window.plannedMove(); !destination.isEmpty() && below(2)) {
            moved = {destination.left + below(3), destination.top + below(5), destination.right - below(3),
                destination.bottom - below(5)};
            kept.move(moved, distance);
        }
        std::vector<PixelRect> lost;
        if (!below(3)) {
            const int left = below(200), top = below(300);
            lost.push_back({left, top, left + 1 + below(40), top + 1 + below(40)});
            kept.overwrite(lost.back().intersection(bounds));
        }
        window.paintPlanned(kept.topLeft(), kept.rowStep(), lost, moved);

        OffscreenHost fresh(list(), options);
        for (const double distance : wheeled) {
            fresh.wheel(onList, {0, -distance}, true);
            fresh.settle();
        }
        fresh.paintFrame();
        ASSERT_TRUE(kept == fresh.surface()) << "step " << step;
    }
}

} // namespace
} // namespace platform
