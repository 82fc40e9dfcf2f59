#pragma once

#include "Example/App/App.h"
#include "Platform/Hosting/OffscreenHost.h"
#include "tavlocore/Core.h"
#include "tavlocore/CoreScript.h"

#include <gmock/gmock.h>

namespace example {

/// The whole app over the real core and the sample catalogue, driven as a shopper would.
class AppTest : public testing::Test {
protected:
    void SetUp() override {
        const auto loaded = loadCatalogue(TAVLO_SAMPLE_CATALOGUE);
        ASSERT_TRUE(loaded) << loaded.error;
    }

    void TearDown() override {
        host.show({});
        navigation.reset();
        MainQueue::shared().clear();
        resetCore();
    }

    void start(std::string_view screenName) {
        const auto* screen = findStartScreen(screenName);
        ASSERT_NE(screen, nullptr) << screenName;
        navigation = launch(*screen);
        host.show(appView(navigation));
        host.settle();
    }

    /// Tall enough for the whole of a small recipe's details, whose rows are otherwise built as they come into sight.
    void useTallWindow() { host.resize({390, 2400}, 1); }

    void goBack() {
        navigation->goBack();
        host.settle();
    }

    /// Speaks for every live model of a kind, which a `CoreScript` has silenced.
    template <class Model>
    void sendToAll(const auto& state) {
        for (auto* model : CoreScript::models<Model>()) model->uiState.send(state);
        host.flush();
    }

    OffscreenHost host;
    std::shared_ptr<Navigation> navigation;
};

} // namespace example
