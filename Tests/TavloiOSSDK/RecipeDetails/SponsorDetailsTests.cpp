/*
 * Draws the sponsor page offscreen, feeds its core model lists of blocks and measures the frames
 * that result. The tests cover the model's life from appearance to cover, the layout by kind and
 * position, and the room an incomplete block takes. Expected places are worked out from
 * neighbouring frames, so the blocks depend on each other from top to bottom.
 */
#include "TavloiOSSDK/RecipeDetails/SponsorDetails.h"
#include "Tests/Support/KitTest.h"
#include "Tests/Support/Spy.h"
#include "tavlocore/ViewModels/SponsorDetailsViewModel.h"

namespace tavlo {
namespace {

using testing::ElementsAre;

// The kind is the id of a related type record, not an attribute. Each block gets an id of its own.
Ref<TavlocoreSponsorBlock> block(const std::string& kind, TavlocoreSponsorBlockAttributes attributes) {
    const TavlocoreSponsorBlockTypeRelation type{makeRef<TavlocoreSponsorBlockType>({kind})};
    return makeRef<TavlocoreSponsorBlock>({makeUuid(), std::move(attributes), {{type}}});
}

class SponsorDetailsTest : public KitTest {
protected:
    SponsorDetailsTest() { script.silenceAll(); }

    // The model is there to receive the blocks only after the page is shown; frames are read once
    // the host has settled.
    void show(List<TavlocoreSponsorBlock> blocks) {
        host.show(page);
        CoreScript::model<TavlocoreSponsorDetailsViewModel>().uiState.send({{successWith(std::move(blocks))}});
        host.settle();
    }

    SpyBaseViews baseViews;
    const SponsorDetails page{baseViews, makeRef<TavlocoreSponsor>({"farm"})};
    OffscreenHost host;
};

TEST_F(SponsorDetailsTest, StartsItsModelAndThenFetchesAtEachAppearance) {
    // The second visit must repeat the first in full, loading view included, because covering the
    // page disposed the model.
    for (int visit = 0; visit < 2; ++visit) {
        host.show(page | covered(false));
        EXPECT_TRUE(host.shows("loading"));
        host.show(page | covered(true));
        EXPECT_THAT(script.takeCalls(),
            ElementsAre("SponsorDetails.registerListeners", "SponsorDetails.fetchSponsorBlockByIdsSponsor(farm)",
                "SponsorDetails.dispose"));
    }
}

TEST_F(SponsorDetailsTest, DrawsEveryKindOfBlockByPosition) {
    const auto picture = addHostPicture("field", "#00FF00").string();
    const std::string video = "https://example.com/film.mp4";
    const char* kinds[] = {"title", "small_title", "text", "small_text", "picture", "small_picture", "video",
        "image_and_text", "image_with_text", "text_and_image"};
    List<TavlocoreSponsorBlock> blocks;
    for (const auto* kind : kinds) {
        // Each block goes to the front while its position counts up from 0, so the list arrives in
        // reverse and only sorting by position gives the expected layout. The kind doubles as the
        // content, which lets a frame be found by it.
        blocks.insert(blocks.begin(), block(kind, {kind, picture, video, std::int32_t(blocks.size())}));
    }
    show(blocks);

    EXPECT_THAT(host.texts(), testing::IsSupersetOf({"title", "small_title", "text", "small_text"}));
    EXPECT_GT(host.frame("title").size.height, host.frame("text").size.height);
    EXPECT_EQ(host.frame("small_title").size.height, host.frame("title").size.height);
    EXPECT_EQ(host.frame("small_text").minY(), host.frame("text").maxY());
    const auto film = host.frame(imageNamed(video));
    // The two picture blocks between the small text and the film take 256 points each.
    EXPECT_EQ(film, (Rect{{10, host.frame("small_text").maxY() + 2 * 256}, {370, 240}}));

    // Pictures are counted from the top: 0 and 1 are the picture blocks, 2 to 4 belong to the
    // three kinds that combine image and text. The other kinds ignore the picture they were given.
    const auto middleOfPicture = [&](std::size_t index) {
        return host.frame(imageNamed(picture).nth(index)).center().y;
    };
    // 123 is half the picture's height, so it starts right under the film. Text sits 8 points
    // below it, over its middle, or 8 points above it, depending on the kind.
    EXPECT_EQ(middleOfPicture(2), film.maxY() + 123);
    EXPECT_EQ(host.frame("image_and_text").minY(), middleOfPicture(2) + 123 + 8);
    EXPECT_NEAR(host.frame("image_with_text").center().y, middleOfPicture(3), 1);
    EXPECT_EQ(host.frame("text_and_image").maxY(), middleOfPicture(4) - 123 - 8);
}

TEST_F(SponsorDetailsTest, AnIncompleteBlockTakesOnlyThePlaceThatItsKindKeeps) {
    const std::pair<Ref<TavlocoreSponsorBlock>, double> cases[] = {
        {block("title", {}), 0},
        {block("picture", {}), 0},
        {block("picture", {.pictureUrl = "no address"}), 256},
        {block("video", {.videoUrl = "no address"}), 0},
        {block("image_with_text", {.pictureUrl = "file:///field.png"}), 0},
    };
    for (const auto& [incomplete, height] : cases) {
        // The first block starts at 10, so the text after it shows how much room the incomplete
        // one took. Only a picture with an unreadable address keeps its 256 points.
        show({incomplete, block("text", {.content = "after", .position = 1})});
        EXPECT_EQ(host.frame("after").minY(), 10 + height) << incomplete->relationships->sponsorBlockType->data->id;
    }

    // Kinds must match exactly, so "Title" is unknown. It and the block without any kind are both
    // drawn as "empty", and the content stays hidden.
    show({block("Title", {.content = "unseen"}), makeRef<TavlocoreSponsorBlock>({"kindless"})});
    EXPECT_THAT(host.texts(), ElementsAre("background", "empty", "empty"));
}

} // namespace
} // namespace tavlo
