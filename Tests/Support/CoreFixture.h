#pragma once

#include "tavlocore/Core.h"
#include "tavlocore/CoreScript.h"

#include <gmock/gmock.h>

namespace tavlo {

/// A fresh core over Tests/Support/catalogue.json, and an empty main queue. To watch the core or speak in its place,
/// add a `CoreScript`.
class CoreFixture : public ::testing::Test {
protected:
    CoreFixture() {
        reset();
        const auto loaded = loadCatalogue(TAVLO_TESTS_DIR "/Support/catalogue.json");
        EXPECT_TRUE(loaded) << loaded.error;
    }

    ~CoreFixture() override { reset(); }

private:
    static void reset() {
        platform::MainQueue::shared().clear();
        resetCore();
    }
};

} // namespace tavlo
