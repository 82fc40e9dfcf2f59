#pragma once

#include "Platform/Graphics/Font.h"
#include "Platform/Tree/View.h"
#include "TavloiOSSDK/Kit/Prelude.h"
#include "tavlocore/Export.h"

#include <optional>

namespace tavlo {

/// A text style. A host fills one in, or derives its own types from it.
struct LirpFontStyle {
    Font font{};
    /// Absent to leave the colour to the surroundings.
    std::optional<Color> color{};
};

using TitleFontStyle = LirpFontStyle;
using TitleBigFontStyle = LirpFontStyle;
using TitleMediumFontStyle = LirpFontStyle;
using TitleSmallFontStyle = LirpFontStyle;
using TitleExtraSmallFontStyle = LirpFontStyle;
using TitleExtraSmallMediumFontStyle = LirpFontStyle;
using SubtitleFontStyle = LirpFontStyle;
using BodyFontStyle = LirpFontStyle;
using BodyBigFontStyle = LirpFontStyle;
using BodyBigLightFontStyle = LirpFontStyle;
using BodyBigBoldFontStyle = LirpFontStyle;
using BodyBoldFontStyle = LirpFontStyle;
using BodyMediumFontStyle = LirpFontStyle;
using BodyMediumBoldFontStyle = LirpFontStyle;
using BodySmallFontStyle = LirpFontStyle;
using BodySmallBoldFontStyle = LirpFontStyle;
using BodyExtraSmallFontStyle = LirpFontStyle;

/// The kit's text styles. A host assigns the fields; a view sees the change when it is next built.
class TAVLO_API LirpFontStyleProvider {
public:
    /// The one instance. It can be neither copied nor assigned, so a change always reaches the views.
    static LirpFontStyleProvider& sharedInstance();

    LirpFontStyleProvider(const LirpFontStyleProvider&) = delete;
    LirpFontStyleProvider& operator=(const LirpFontStyleProvider&) = delete;

    TitleFontStyle titleStyle{Font::system(20, FontWeight::semibold)};
    TitleBigFontStyle titleBigStyle{Font::system(24, FontWeight::bold)};
    TitleMediumFontStyle titleMediumStyle{Font::system(16, FontWeight::semibold)};
    TitleSmallFontStyle titleSmallStyle{Font::system(14, FontWeight::semibold)};
    TitleExtraSmallFontStyle titleExtraSmallStyle{Font::system(13, FontWeight::semibold)};
    TitleExtraSmallMediumFontStyle titleExtraSmallMediumStyle{Font::system(13, FontWeight::medium)};
    SubtitleFontStyle subtitleStyle{Font::system(15, FontWeight::bold)};
    BodyFontStyle bodyStyle{Font::system(15)};
    BodyBigFontStyle bodyBigStyle{Font::system(16)};
    BodyBigLightFontStyle bodyBigLightStyle{Font::system(16, FontWeight::light)};
    BodyBigBoldFontStyle bodyBigBoldStyle{Font::system(16, FontWeight::bold)};
    BodyBoldFontStyle bodyBoldStyle{Font::system(15, FontWeight::bold)};
    BodyMediumFontStyle bodyMediumStyle{Font::system(14)};
    BodyMediumBoldFontStyle bodyMediumBoldStyle{Font::system(14, FontWeight::bold)};
    BodySmallFontStyle bodySmallStyle{Font::system(12)};
    BodySmallBoldFontStyle bodySmallBoldStyle{Font::system(12, FontWeight::bold)};
    BodyExtraSmallFontStyle bodyExtraSmallStyle{Font::system(11)};

private:
    LirpFontStyleProvider() = default;
};

/// The shared styles, as views read them.
inline const LirpFontStyleProvider& fonts() {
    return LirpFontStyleProvider::sharedInstance();
}

/// Sets the style's font, and its colour if it has one. That colour wins over one set later, and loses to an earlier.
struct TAVLO_API LirpFontStyleModifier {
    LirpFontStyle fontStyle{};

    View operator()(View content) const;
};

inline Modifier lirpFontStyle(LirpFontStyle style) {
    return LirpFontStyleModifier{std::move(style)};
}

} // namespace tavlo
