#pragma once

#include <string>

namespace platform {

enum class FontWeight { light = 300, regular = 400, medium = 500, semibold = 600, bold = 700 };

struct Font {
    /// In points; may be fractional.
    double size = 17;
    FontWeight weight = FontWeight::regular;
    /// An installed family; empty for the system font.
    std::string family{};

    static Font system(double size, FontWeight weight = FontWeight::regular) { return {size, weight, {}}; }

    bool operator==(const Font&) const = default;
};

} // namespace platform
