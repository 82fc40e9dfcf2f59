/*
 * Loads catalogue files in the background and checks what the catalogue page and the recipe
 * listing show before, during and after a load. Answers reach the test while it turns the main
 * queue, so a state read right after a load begins is still the loading one. A load is answered
 * once, with an empty error on success, even when a later load or a reset takes its place.
 */
#include "Benchmarks/Support/GeneratedCatalogue.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/tavlocore/Shopper.h"
#include "tavlocore/ViewModels/CatalogViewModel.h"
#include "tavlocore/ViewModels/RecipesPageViewModel.h"

#include <thread>

namespace tavlo {

namespace {

using namespace ::testing;
using namespace std::chrono_literals;

class BackgroundLoadTest : public CoreFixture {
protected:
    /// Starts a load whose answer `answers` keeps.
    void load(const std::filesystem::path& file) {
        loadCatalogueInBackground(file, [this](const LoadResult& result) { answers.push_back(result.error); });
    }

    /// Turns the main queue, as the application's loop would, until `count` loads have answered.
    void awaitAnswers(std::size_t count) {
        const auto limit = std::chrono::steady_clock::now() + 60s;
        // The limit makes a lost answer fail the test instead of hanging it; the short sleep
        // leaves time to the loading thread when nothing is due.
        while (answers.size() < count && std::chrono::steady_clock::now() < limit) {
            if (!platform::MainQueue::shared().runDue()) std::this_thread::sleep_for(1ms);
        }
        // Ends only this helper when it fails, so the calling test runs on.
        ASSERT_EQ(answers.size(), count);
    }

    bool isLoadingNow() const {
        return isLoading(catalog.currentState().categories) && isLoading(page.currentState().recipes);
    }

    platform::test::TemporaryFolder folder;
    std::vector<std::string> answers;
    TavlocoreCatalogViewModel catalog;
    TavlocoreRecipesPageViewModel page;
};

TEST_F(BackgroundLoadTest, ThePagesLoadUntilTheCatalogueArrives) {
    load(folder.write("large.json", generatedCatalogue(300)));
    EXPECT_TRUE(isLoadingNow());
    awaitAnswers(1);
    EXPECT_THAT(answers, ElementsAre(""));
    EXPECT_THAT(idsOf(page.currentState().recipes), SizeIs(20));
    EXPECT_TRUE(asSuccess(catalog.currentState().categories));
}

TEST_F(BackgroundLoadTest, ARefusedFileLeavesTheSessionAsItWas) {
    load(folder.path() / "missing.json");
    awaitAnswers(1);
    EXPECT_THAT(answers, ElementsAre(EndsWith("missing.json: cannot be read")));
    EXPECT_FALSE(isLoadingNow());
    EXPECT_THAT(idsOf(page.currentState().recipes), SizeIs(5));
}

TEST_F(BackgroundLoadTest, ALaterLoadOrAResetTakesThePlaceOfAnEarlierOne) {
    const auto large = folder.write("large.json", generatedCatalogue(300));
    load(large);
    load(TAVLO_TESTS_DIR "/Support/catalogue.json");
    awaitAnswers(2);
    // Either load may answer first, so the order is left open.
    EXPECT_THAT(answers, UnorderedElementsAre("", EndsWith("large.json: gave way to a later load")));
    EXPECT_THAT(idsOf(page.currentState().recipes), SizeIs(5));

    load(large);
    // The reset ends the loading at once, but the dropped load still answers.
    resetCore();
    EXPECT_FALSE(isLoadingNow());
    awaitAnswers(3);
    EXPECT_THAT(answers.back(), EndsWith("gave way to a later load"));
    EXPECT_TRUE(isEmpty(page.currentState().recipes));
}

} // namespace

} // namespace tavlo
