/*
 * Loads pictures through the shared session from a loopback server and from files, then decodes
 * them at the sizes at which they are drawn. Loading yields an encoded picture that knows its size
 * but draws nothing, and a second request turns it into pixels. Work runs in the background, while
 * answers wait in the main queue until a test runs it. The tests therefore start a request,
 * settle, and then look at the collected answers.
 */
#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/UrlSession.h"
#include "Platform/Qt/Pictures/QtPicture.h"
#include "Tests/Platform/SamplePictures.h"
#include "Tests/Support/LoopbackServer.h"
#include "Tests/Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <random>

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace test;

// Googletest makes a new fixture for each test, so the server, folder and answers start afresh,
// while the session and whatever it has cached carry over from test to test.
class UrlSessionTest : public testing::Test {
protected:
    Cancellable start(const Url& url) {
        return session.loadPicture(url, [this](const PictureRef& picture) { answers.push_back(picture); });
    }

    // Both steps are needed, in this order: waiting lets the background work finish and queue its
    // answers, and running the main queue then calls the callbacks.
    void settle() {
        EXPECT_TRUE(session.waitUntilIdle(15s));
        MainQueue::shared().runDue();
    }

    // Clears earlier answers first, so that the count of one checked in answer() belongs to this
    // request. The handle stays in scope until the answer is in.
    PictureRef load(const Url& url) {
        answers.clear();
        const auto handle = start(url);
        return answer(url.string());
    }

    PictureRef decode(const PictureRef& picture, Size pixels) {
        answers.clear();
        const auto handle =
            session.decodePicture(picture, pixels, [this](const PictureRef& decoded) { answers.push_back(decoded); });
        return answer(picture->name());
    }

    // A failure also counts as one answer, a null picture. Without any answer the expectation
    // fails and null is returned, so that front() is not called on an empty vector.
    PictureRef answer(const std::string& name) {
        settle();
        EXPECT_EQ(answers.size(), 1) << name;
        return answers.empty() ? nullptr : answers.front();
    }

    // The pixels really held, as opposed to size(), which stays that of the original picture after
    // a smaller decode. The picture must not be null and must be a QtPicture, since the cast is
    // unchecked.
    static QSize pixelSize(const PictureRef& picture) {
        return static_cast<const QtPicture&>(*picture).image({}).size();
    }

    UrlSession& session = UrlSession::shared();
    LoopbackServer server;
    TemporaryFolder folder;
    std::vector<PictureRef> answers;
};

TEST_F(UrlSessionTest, LoadsPicturesWhichKeepTheirOwnSize) {
    const auto scene = drawing(1600, 1200, R"(<rect width="1600" height="1200" fill="red"/>)");
    const auto bitmap = server.serve("/a", "image/png", redBitmap(1600, 1200));
    // The drawing at /b is sent as text/plain and still loads, so the content decides and not the
    // declared type. The file's name has a space, which its address must encode.
    for (const auto& url : {bitmap, server.redirect("/moved", "/a"), server.serve("/b", "text/plain", scene),
             Url::fromFile(folder.write("a b.svg", scene))}) {
        const auto picture = load(url);
        ASSERT_TRUE(picture) << url.string();
        // Named after the address that was asked for: the picture from /moved does not take the
        // name /a.
        EXPECT_EQ(picture->name(), url.string());
        EXPECT_EQ(picture->size(), (Size{1600, 1200}));
        EXPECT_TRUE(picture->isEncoded());
        // White is the untouched ground: an encoded picture leaves the surface as it was.
        EXPECT_EQ(centerPixel(picture), 0xFFFFFFFF) << "drawn only from a decode";

        const auto decoded = decode(picture, {16, 12});
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->size(), picture->size());
        EXPECT_EQ(pixelSize(decoded), QSize(16, 12));
        EXPECT_EQ(centerPixel(decoded), 0xFFFF0000);
    }
}

TEST_F(UrlSessionTest, DecodesAPictureAtEachSizeAtWhichItIsDrawn) {
    // Some hundred kilobytes, which would take 128 MB decoded whole.
    QImage large(5600, 5700, QImage::Format_RGB32);
    large.fill(Qt::red);
    const auto picture = load(Url::fromFile(folder.write("large.png", encoded(large, "png", 50))));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), (Size{5600, 5700}));

    // A card of 200 points at scale 2 costs its own pixels.
    const auto card = decode(picture, {400, 407});
    ASSERT_TRUE(card);
    EXPECT_EQ(pixelSize(card), QSize(400, 407));
    // At most four bytes for each pixel, 651,200 in all, so the decode does not hold on to the
    // large original.
    EXPECT_LE(static_cast<const QtPicture&>(*card).byteCount(), 400 * 407 * 4);

    const auto larger = decode(picture, {800.4, 813.6});
    ASSERT_TRUE(larger);
    // Fractional sizes go to the nearest whole pixel: 800.4 becomes 800 and 813.6 becomes 814.
    EXPECT_EQ(pixelSize(larger), QSize(800, 814));
    // A lookup that starts no work: it returns the very object decoded before, or null for a size
    // that nobody has asked for.
    EXPECT_EQ(session.decodedPicture(picture, {400, 407}), card);
    EXPECT_EQ(session.decodedPicture(picture, {300, 300}), nullptr);

    // Qt's reader would take 220 MB for these 30 KB of grey, which are read a few rows at a time instead.
    QImage grey(5600, 5700, QImage::Format_Grayscale8);
    grey.fill(128);
    const auto greyPicture = load(Url::fromFile(folder.write("grey.png", encoded(grey, "png", 50))));
    ASSERT_TRUE(greyPicture);
    EXPECT_EQ(centerPixel(decode(greyPicture, {400, 407})), 0xFF808080);

    // Never larger than its own pixels, so that every larger size shares one decode.
    const auto small = load(server.serve("/small", "image/png", redBitmap(40, 30)));
    const auto enlarged = decode(small, {400, 300});
    EXPECT_EQ(pixelSize(enlarged), QSize(40, 30));
    // 80 by 60 is cut down to 40 by 30 just as 400 by 300 was, so both lead to the same entry.
    EXPECT_EQ(session.decodedPicture(small, {80, 60}), enlarged);
}

// Also at an odd width, and with an alpha channel, and in pages that other decodes have used and left.
TEST_F(UrlSessionTest, DecodesThePixelsThatTheWholePictureDrawsAtTheSameSize) {
    // A fixed seed, so that a failure comes back with the same noise on the next run.
    std::mt19937 random(3);
    // Paints a picture over a whole surface of 401 by 301 and copies the pixels out, since the
    // surface ends with the call.
    const auto drawn = [](const PictureRef& picture) {
        Surface surface;
        surface.resize(401, 301);
        const Command commands[] = {{draw::Bitmap{picture}, {401, 301}, {}, surface.bounds()}};
        surface.paint(commands, surface.bounds());
        return std::vector(surface.pixels().begin(), surface.pixels().end());
    };
    std::vector<std::pair<PictureRef, std::string>> decodes;
    // Opaque and translucent pictures take turns, and all six decodes are kept. They are compared
    // only after the last one, so that a decode which wrote into the memory of an earlier one
    // would show.
    for (int count = 0; count < 6; ++count) {
        const bool isOpaque = count % 2 == 0;
        QImage noise(1000, 800, QImage::Format_ARGB32);
        for (int y = 0; y < noise.height(); ++y) {
            auto* const row = reinterpret_cast<QRgb*>(noise.scanLine(y));
            // Setting the top byte makes a pixel opaque; or-ing with 0 leaves its alpha random.
            std::generate_n(row, noise.width(), [&] { return QRgb(random() | (isOpaque ? 0xFF000000 : 0)); });
        }
        const auto data = encoded(noise);
        const auto picture = load(Url::fromFile(folder.write(std::to_string(count) + ".png", data)));
        const auto decoded = decode(picture, {401, 301});
        ASSERT_TRUE(decoded);
        EXPECT_EQ(pixelSize(decoded), QSize(401, 301));
        decodes.emplace_back(decoded, data);
    }
    for (const auto& [decoded, data] : decodes) EXPECT_TRUE(drawn(decoded) == drawn(Picture::decode(data)));
}

TEST_F(UrlSessionTest, GivesUpWhatWouldCostTooMuchToDecode) {
    std::string translucent;
    for (int path = 0; path < 15'000; ++path) {
        // The corners lie 1000 from the centre, so a circle of radius 900 covers nearly the whole
        // drawing, and its low opacity means that all 15,000 have to be blended.
        translucent += R"(<circle cx="800" cy="600" r="900" fill="red" fill-opacity="0.01"/>)";
    }
    // Some seconds' work for a decoding thread at its own size, though few enough elements to be drawn.
    const auto slow = load(Url::fromFile(folder.write("slow.svg", drawing(1600, 1200, translucent))));
    ASSERT_TRUE(slow);
    answers.clear();
    // Spelled out instead of calling decode(), whose settle() waits no longer than 15 seconds.
    const auto handle = session.decodePicture(slow, {1600, 1200}, [this](const PictureRef& decoded) {
        answers.push_back(decoded);
    });
    // A second or two of its own, which a busy machine stretches.
    EXPECT_TRUE(session.waitUntilIdle(60s));
    MainQueue::shared().runDue();
    // Giving up is still an answer: the callback runs once, with null.
    EXPECT_THAT(answers, testing::ElementsAre(nullptr));
}

TEST_F(UrlSessionTest, AnswersFailuresWithNoPicture) {
    const auto file = Url::fromFile(folder.write("local.png", redBitmap(1, 1)));
    // The file behind /to-file is a good picture, so what fails there is the step from the server
    // to a local file. The stalled response announces 9 GB and /dev/zero has no end, so both must
    // be given up within the 15 seconds of settle().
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
    // Cancelling one of three requests for the same address leaves the other two their answers and
    // their shared transfer.
    handles[0].cancel();
    settle();
    EXPECT_EQ(answers.size(), 2);

    const auto cached = start(url);
    // Even a cached picture is not delivered inside the call that asks for it, so a caller can
    // store the handle before its callback runs.
    EXPECT_EQ(answers.size(), 2);
    settle();
    EXPECT_THAT(
        answers, testing::AllOf(testing::SizeIs(3), testing::Each(testing::AllOf(testing::NotNull(), answers[0]))));
    EXPECT_EQ(server.requestCount("/shared"), 1);
}

TEST_F(UrlSessionTest, ACancelledLoadDeliversNothing) {
    const auto finished = start(server.serve("/finished", "image/png", redBitmap(2, 2)));
    ASSERT_TRUE(session.waitUntilIdle(15s));
    // The picture is loaded by now and its answer waits in the main queue; cancelling must still
    // hold it back.
    finished.cancel();

    const auto unanswered = start(server.stall("/silent"));
    // The silent server keeps the session busy, so this short wait runs out. That settle()
    // succeeds after the cancel shows that cancelling ends the transfer as well.
    EXPECT_FALSE(session.waitUntilIdle(50ms));
    unanswered.cancel();
    settle();
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(UrlSessionTest, TheCacheLetsGoOfOldPicturesButFindsThoseStillHeld) {
    // A megabyte of data.
    QImage noise(600, 600, QImage::Format_RGB32);
    // Random pixels hardly compress: 600 × 600 × 3 bytes stay about 1.08 MB as a PNG.
    std::generate_n(reinterpret_cast<QRgb*>(noise.bits()), 600 * 600, std::minstd_rand());
    const auto file = Url::fromFile(folder.write("noise.png", encoded(noise, "png", 50))).string();
    // The query makes a new address, and so a new cache entry, out of the same file.
    const auto heldUrl = Url::parse(file + "?held").value();
    const auto held = load(heldUrl);
    const std::weak_ptr first = load(Url::parse(file).value());
    // Drops the last reference that the test has to the first picture. From here on the cache
    // alone keeps it alive, as the next line checks.
    answers.clear();
    EXPECT_FALSE(first.expired());
    // Some 20 MB of newer pictures, enough to push the first one out.
    for (int index = 0; index < 20; ++index) load(Url::parse(file + "?" + std::to_string(index)).value());
    EXPECT_TRUE(first.expired());
    // Loaded even before the first one, which is gone, yet the same object is found because the
    // test still holds it.
    EXPECT_EQ(load(heldUrl), held);
}

TEST_F(UrlSessionTest, TheProgramEndsCleanlyAmidLoads) {
    // Runs the death test in a newly started process instead of a plain fork, which would copy a
    // process whose other threads are missing.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileLoading = [this] {
        // std::exit does not destroy local objects or the fixture, so the child removes its folder
        // itself.
        std::filesystem::remove(folder.path());
        // Static, so that the handles are destroyed during std::exit, while loads are still under
        // way.
        static std::vector handles{start(server.stall("/silent"))};
        const auto bitmap = redBitmap(1000, 1000, "jpeg");
        for (int index = 0; index < 10; ++index)
            handles.push_back(start(server.serve("/" + std::to_string(index), "image/jpeg", bitmap)));
        while (server.requestCount("/5") == 0) std::this_thread::yield();
        // By now the server has seen the request for /5, so loading has certainly begun when the
        // process ends.
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileLoading(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace platform
