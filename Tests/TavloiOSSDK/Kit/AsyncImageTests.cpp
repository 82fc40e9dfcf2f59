/*
 * Shows pictures from file addresses and checks by pixels, image names and notes what remains on
 * screen when the address changes, is useless, or the page is covered while loading.
 */
#include "Tests/Support/KitTest.h"

namespace tavlo {
namespace {

using AsyncImages = KitTest;

// The picture is stretched to a square of 50, large enough to cover the point {195, 422} that the
// tests sample.
View picture(std::optional<Url> url) {
    return AsyncImage(std::move(url), [](const Image& image) { return image.resizable() | squareFrame(50); });
}

TEST_F(AsyncImages, ANewAddressReplacesThePicture) {
    OffscreenHost host(picture(addHostPicture("first", "#00FF00")));
    EXPECT_EQ(host.pixel({195, 422}), Color::hex(0x00FF00));

    host.show(picture(addHostPicture("second", "#0000FF")));
    EXPECT_EQ(host.pixel({195, 422}), Color::hex(0x0000FF));
}

TEST_F(AsyncImages, AnAddressWithoutAPictureShowsNone) {
    const auto good = addHostPicture("good", "#00FF00");
    // Three ways to have no picture: no address, a file that holds no image, and a file that was
    // never created.
    const std::optional<Url> addresses[] = {
        std::nullopt,
        Url::fromFile(addHostFile("error.html", "<h1>Not found</h1>")),
        good.resolve("missing.png"),
    };
    for (const auto& address : addresses) {
        // Each round begins with a good picture, so the failing address has to remove it and not
        // merely draw nothing.
        OffscreenHost host(picture(good));
        EXPECT_THAT(host.imageNames(), testing::SizeIs(1));
        host.show(picture(address));
        EXPECT_THAT(host.imageNames(), testing::IsEmpty());
    }
}

TEST_F(AsyncImages, LeavingTheScreenCancelsTheLoadAndComingBackStartsAnother) {
    const auto isCovered = Binding<bool>::variable(false);
    // The note is written when the content is built from a loaded image, which tells whether a
    // load got through.
    const auto page = AsyncImage(addHostPicture("slow", "#00FF00"), [this](const Image& image) {
        script.note("shown");
        return image;
    });
    // The body reads the binding, so setting it covers or uncovers the same page without a new
    // host.show.
    struct Navigation {
        View page;
        Binding<bool> isCovered;

        View body() const { return page | covered(isCovered.get()); }
    };
    // The page is covered as soon as it appears, before its picture is there. No note may follow,
    // as the load was cancelled.
    OffscreenHost host(Navigation{page, isCovered} | onAppear([isCovered] { isCovered.set(true); }));
    EXPECT_THAT(script.takeCalls(), testing::IsEmpty());

    isCovered.set(false);
    host.flush();
    EXPECT_THAT(script.takeCalls(), testing::ElementsAre("shown"));
}

} // namespace
} // namespace tavlo
