#pragma once

#include "Platform/Foundation/Url.h"
#include "TavloiOSSDK/Kit/BaseViews.h"
#include "tavlocore/Records/Sponsor.h"

namespace tavlo {

/// Empty for a sponsor without attributes.
TAVLO_API std::string name(const Ref<TavlocoreSponsor>& sponsor);
/// Absent without a well-formed address.
TAVLO_API std::optional<Url> logoURL(const Ref<TavlocoreSponsor>& sponsor);

/// The page of a sponsor's titles, texts, pictures and videos. It shows no name, and has no way to close it.
struct TAVLO_API SponsorDetails {
    /// The empty template also stands for a block of an unknown kind.
    BaseViewsProtocol baseViews;
    Ref<TavlocoreSponsor> sponsor{};

    View body(Context& context) const;
};

} // namespace tavlo
