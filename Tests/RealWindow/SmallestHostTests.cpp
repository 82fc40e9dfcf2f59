/*
 * Starts a small host program, waits for its own colour to fill enough of the window, taps a
 * recipe and checks what the program printed before it ended.
 */
#include "Tests/RealWindow/ForeignWindow.h"
#include "Tests/Support/Program.h"

#include <gmock/gmock.h>

namespace platform::test {
namespace {

// Counts exact matches only. `pixel` gives opaque images an alpha of 0xFF, so `color` needs it
// too.
int countPixels(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == color;
    }
    return count;
}

/// Tests/Installation/check has built it against a moved prefix.
TEST(SmallestHost, ShowsTheCatalogInItsOwnColourAndHearsOfATappedRecipe) {
    constexpr QRgb ownPrimary = 0xFF7A1FA2;
    auto environment = QProcessEnvironment::systemEnvironment();
    // It has none of our suppressions.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    Program host(TAVLO_BUILD_DIR "/Installation/smallest-host/smallest-host", {TAVLO_SAMPLE_CATALOGUE}, environment);
    const ForeignWindow window("smallest-host");

    ASSERT_TRUE(window.waitUntil([](const QImage& seen) { return countPixels(seen, ownPrimary) > 5000; }));
    window.click({100, 330});
    window.close();

    // The click went out before the request to close, so its output must be there once the program
    // has ended.
    const auto outcome = host.finish();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.output, "shakshuka\n");
}

} // namespace
} // namespace platform::test
