#include "Tests/RealWindow/ForeignWindow.h"
#include "Tests/Support/Program.h"

#include <gmock/gmock.h>

namespace platform::test {
namespace {

/// Tests/Installation/check has built it against a moved prefix, with every warning an error.
TEST(GuideHost, LeadsToARecipeAndBackAndToTheBasketTab) {
    auto environment = QProcessEnvironment::systemEnvironment();
    // It has none of our suppressions.
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    Program host(TAVLO_BUILD_DIR "/Installation/guide-host/guide-host", {TAVLO_SAMPLE_CATALOGUE}, environment);
    const ForeignWindow window("guide-host");

    // The catalog, once its pictures have come: the same for a second.
    QImage catalog;
    int unchanged = 0;
    ASSERT_TRUE(window.waitUntil([&](const QImage& seen) {
        unchanged = seen == catalog ? unchanged + 1 : 0;
        catalog = seen;
        return unchanged == 20;
    }));
    window.click({100, 330});
    ASSERT_TRUE(window.waitUntil([&](const QImage& seen) { return seen != catalog; }));
    window.press("Escape");
    EXPECT_TRUE(window.waitUntil([&](const QImage& seen) { return seen == catalog; }));
    // The second of two tabs, in the bar at the foot of the window.
    window.click({292, double(catalog.height() - 26)});
    EXPECT_TRUE(window.waitUntil([&](const QImage& seen) { return seen != catalog; }));

    window.close();
    EXPECT_EQ(host.finish().status, 0);
}

} // namespace
} // namespace platform::test
