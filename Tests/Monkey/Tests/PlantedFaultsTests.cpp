#include "Tests/Monkey/Monkey.h"

#include <gmock/gmock.h>

namespace example {
namespace {

struct Planted {
    PlantedFault fault;
    /// What the check that should catch it says.
    std::string complaint;
};

class PlantedFaults : public testing::TestWithParam<Planted> {};

/// Each check of the monkey earns its keep: with its fault planted, a short run fails, and says why.
TEST_P(PlantedFaults, AreFoundByTheirCheck) {
    const auto& planted = GetParam();
    std::string failure;
    for (unsigned seed = 1; seed <= 20 && failure.empty(); ++seed) {
        try {
            Monkey monkey(seed, planted.fault);
            for (int step = 0; step < 300; ++step) monkey.step();
            monkey.finish();
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    }
    EXPECT_THAT(failure, testing::HasSubstr(planted.complaint));
    EXPECT_THAT(failure, testing::HasSubstr("after:"));
}

INSTANTIATE_TEST_SUITE_P(Monkey, PlantedFaults,
    testing::Values(Planted{PlantedFault::packs, "packs, and"},
        Planted{PlantedFault::shares, "the recipes' shares"},
        Planted{PlantedFault::address, "the hand-over"},
        Planted{PlantedFault::shownTotal, "footer shows"},
        Planted{PlantedFault::keptModel, "alive after all pages were closed"},
        Planted{PlantedFault::restless, "never comes to rest"}));

TEST(Monkey, AFreshRunFindsNothing) {
    Monkey monkey(7);
    for (int step = 0; step < 200; ++step) monkey.step();
    EXPECT_NO_THROW(monkey.finish());
}

} // namespace
} // namespace example
