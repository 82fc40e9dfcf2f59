#pragma once

// What the blocks of a sponsor's page are drawn with. A picture or video whose address is malformed draws nothing.

#include "TavloiOSSDK/Kit/Prelude.h"

namespace tavlo {

struct SponsorTitleSection {
    std::string title;

    View body() const;
};

struct SponsorTextSection {
    std::string text;

    View body() const;
};

struct SponsorImageSection {
    std::string pictureURL;

    View body() const;
};

/// It waits for the viewer to start it, and keeps its place in the film from one drawing to the next.
struct SponsorVideoSection {
    std::string videoURL;

    View body() const;
};

/// Left means above, and right below.
enum class SponsorTextImageArrangement {
    textLeftImageRight,
    textRightImageLeft,
    textOverlappingImage,
};

struct SponsorTextImageSection {
    std::string text;
    std::string pictureURL;
    SponsorTextImageArrangement textImageArrangement = SponsorTextImageArrangement::textLeftImageRight;

    View body() const;
};

} // namespace tavlo
