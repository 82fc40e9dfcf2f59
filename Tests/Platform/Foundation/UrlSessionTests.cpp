#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/UrlSession.h"
#include "Tests/Platform/SamplePictures.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace test;

class UrlSessionTest : public testing::Test {
protected:
    Cancellable start(const Url& url) {
        return session.loadPicture(url, [this](const PictureRef& picture) { answers.push_back(picture); });
    }

    void settle() {
        EXPECT_TRUE(session.waitUntilIdle(15s));
        MainQueue::shared().runDue();
    }

    PictureRef load(const Url& url) {
        answers.clear();
        const auto handle = start(url);
        settle();
        EXPECT_EQ(answers.size(), 1) << url.string();
        return answers.empty() ? nullptr : answers.front();
    }

    UrlSession& session = UrlSession::shared();
    LoopbackServer server;
    TemporaryFolder folder;
    std::vector<PictureRef> answers;
};

TEST_F(UrlSessionTest, LoadsPicturesWhichKeepTheirOwnSize) {
    const auto scene = drawing(1600, 1200, R"(<rect width="1600" height="1200" fill="red"/>)");
    const auto bitmap = server.serve("/a", "image/png", redBitmap(1600, 1200));
    for (const auto& url : {bitmap, server.redirect("/moved", "/a"), server.serve("/b", "text/plain", scene),
             Url::fromFile(folder.write("a b.svg", scene))}) {
        const auto picture = load(url);
        ASSERT_TRUE(picture) << url.string();
        EXPECT_EQ(picture->name(), url.string());
        EXPECT_EQ(picture->size(), (Size{1600, 1200}));
        EXPECT_EQ(centerPixel(picture), 0xFFFF0000);
    }
}

TEST_F(UrlSessionTest, GivesUpADrawingThatTakesTooLongToDraw) {
    std::string translucent;
    for (int path = 0; path < 15'000; ++path) {
        translucent += R"(<circle cx="800" cy="600" r="900" fill="red" fill-opacity="0.01"/>)";
    }
    // Some seconds' work for a decoding thread, though few enough elements to be drawn.
    EXPECT_EQ(load(Url::fromFile(folder.write("slow.svg", drawing(1600, 1200, translucent)))), nullptr);
}

TEST_F(UrlSessionTest, AnswersFailuresWithNoPicture) {
    const auto file = Url::fromFile(folder.write("local.png", redBitmap(1, 1)));
    const Url failures[] = {
        server.url("/missing"),
        server.serve("/page", "image/png", "<html></html>"),
        server.redirect("/loop", "/loop"),
        server.redirect("/to-file", file.string()),
        server.stall("/enormous", "HTTP/1.1 200 OK\r\nContent-Length: 9000000000\r\n\r\n\x89PNG"),
        Url::fromFile("/dev/zero"),
        Url::fromFile(folder.path()),
        Url::parse("data:image/png;base64," + QByteArray::fromStdString(redBitmap(1, 1)).toBase64().toStdString())
            .value(),
        Url::parse("relative.png").value(),
    };
    for (const auto& url : failures) EXPECT_EQ(load(url), nullptr) << url.string();
    EXPECT_TRUE(load(server.serve("/missing", "image/png", redBitmap(1, 1)))) << "a failure is not remembered";
}

TEST_F(UrlSessionTest, FetchesAnAddressOnceAndStillAnswersLater) {
    const auto url = server.serve("/shared", "image/png", redBitmap(2, 2));
    const Cancellable handles[] = {start(url), start(url), start(url)};
    handles[0].cancel();
    settle();
    EXPECT_EQ(answers.size(), 2);

    const auto cached = start(url);
    EXPECT_EQ(answers.size(), 2);
    settle();
    EXPECT_THAT(
        answers, testing::AllOf(testing::SizeIs(3), testing::Each(testing::AllOf(testing::NotNull(), answers[0]))));
    EXPECT_EQ(server.requestCount("/shared"), 1);
}

TEST_F(UrlSessionTest, ACancelledLoadDeliversNothing) {
    const auto finished = start(server.serve("/finished", "image/png", redBitmap(2, 2)));
    ASSERT_TRUE(session.waitUntilIdle(15s));
    finished.cancel();

    const auto unanswered = start(server.stall("/silent"));
    EXPECT_FALSE(session.waitUntilIdle(50ms));
    unanswered.cancel();
    settle();
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(UrlSessionTest, TheCacheLetsGoOfOldPicturesButFindsThoseStillHeld) {
    const auto file = Url::fromFile(folder.write("large.png", redBitmap(800, 600))).string();
    const auto heldUrl = Url::parse(file + "?held").value();
    const auto held = load(heldUrl);
    const std::weak_ptr first = load(Url::parse(file).value());
    answers.clear();
    EXPECT_FALSE(first.expired());
    for (int index = 0; index < 20; ++index) load(Url::parse(file + "?" + std::to_string(index)).value());
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(load(heldUrl), held);
}

TEST_F(UrlSessionTest, TheProgramEndsCleanlyAmidLoads) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileLoading = [this] {
        std::filesystem::remove(folder.path());
        static std::vector handles{start(server.stall("/silent"))};
        const auto bitmap = redBitmap(1000, 1000, "jpeg");
        for (int index = 0; index < 10; ++index)
            handles.push_back(start(server.serve("/" + std::to_string(index), "image/jpeg", bitmap)));
        while (server.requestCount("/5") == 0) std::this_thread::yield();
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileLoading(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace platform
