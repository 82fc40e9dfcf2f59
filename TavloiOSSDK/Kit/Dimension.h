#pragma once

#include "tavlocore/Export.h"

namespace tavlo {

/// The measures of the layout scale, in points, as a value: what a template keeps of the scale that was shared when it
/// was made.
struct TAVLO_API DimensionMeasures {
    double borderWidth = 1;

    double sPadding = 4;
    double mPadding = 8;
    double lPadding = 16;
    double xlPadding = 32;
    double mlPadding = 10;

    double sButtonHeight = 8;
    double mButtonHeight = 16;
    double mlButtonHeight = 24;
    double lButtonHeight = 32;
    double xlButtonHeight = 40;

    double sCornerRadius = 4;
    double mCornerRadius = 8;
    double lCornerRadius = 12;
    double xlCornerRadius = 20;
    double buttonCornerRadius = 8;
};

/// The kit's layout scale. A host assigns the fields; a view sees the change when it is next built.
class TAVLO_API Dimension : public DimensionMeasures {
public:
    /// The one instance. It can be neither copied nor assigned, so a change always reaches the views.
    static Dimension& sharedInstance();

    Dimension(const Dimension&) = delete;
    Dimension& operator=(const Dimension&) = delete;

private:
    Dimension() = default;
};

/// The shared scale, as views read it.
inline const Dimension& dimension() {
    return Dimension::sharedInstance();
}

} // namespace tavlo
