/*
 * Draws a sponsor's titles, texts, pictures and videos, and builds the mixed block out of the text
 * and picture sections.
 */
#include "TavloiOSSDK/RecipeDetails/Internal/SponsorSections.h"

#include "Platform/Views/VideoPlayer.h"
#include "TavloiOSSDK/Kit/Kit.h"

namespace tavlo {

View SponsorTitleSection::body() const {
    return Text(title) | lirpFontStyle(fonts().titleBigStyle) | foregroundColor(TavloColor::primary);
}

View SponsorTextSection::body() const {
    return Text(text);
}

View SponsorImageSection::body() const {
    return ifPresent(Url::parse(pictureURL), [](const Url& url) {
        // Scaling to fill can make the picture larger than its frame, so the clipping has to come
        // after both frames.
        return AsyncImage(url, [](const Image& image) { return image.resizable() | scaledToFill(); })
            | frame({.minWidth = 0, .maxWidth = infinity})
            | frame({.height = 246})
            | clipped();
    });
}

View SponsorVideoSection::body() const {
    return ifPresent(Url::parse(videoURL), [](const Url& url) { return VideoPlayer(url) | frame({.height = 240}); });
}

View SponsorTextImageSection::body() const {
    const SponsorTextSection words{text};
    const SponsorImageSection picture{pictureURL};
    switch (textImageArrangement) {
    case SponsorTextImageArrangement::textLeftImageRight: return VStack(words, picture);
    case SponsorTextImageArrangement::textRightImageLeft: return VStack(picture, words);
    // Overlap leaves the switch for the stack below, where the picture comes first so that the
    // words lie on top of it.
    case SponsorTextImageArrangement::textOverlappingImage: break;
    }
    return ZStack(picture, words);
}

} // namespace tavlo
