#pragma once

#include "tavlocore/Records/Sponsor.h"

namespace tavlo {

enum class SponsorBlockType {
    unknown,
    title,
    smallTitle,
    text,
    smallText,
    picture,
    smallPicture,
    video,
    imageAndText,
    imageWithText,
    textAndImage,
};

/// `unknown` unless the block names its kind exactly.
SponsorBlockType blockType(const TavlocoreSponsorBlock& block);

} // namespace tavlo
