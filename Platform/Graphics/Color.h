#pragma once

#include <cstdint>

namespace platform {

/// An sRGB colour with components from 0 to 1, not premultiplied. As a view it fills what it is offered.
struct Color {
    struct Components {
        float red = 0;
        float green = 0;
        float blue = 0;
        float alpha = 0;

        bool operator==(const Components&) const = default;
    } components;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {{float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255, float(rgb & 0xFF) / 255, 1}};
    }

    constexpr Color opacity(double factor) const {
        auto color = *this;
        color.components.alpha *= factor >= 1 ? 1 : factor > 0 ? float(factor) : 0;
        return color;
    }

    constexpr bool isClear() const { return !(components.alpha > 0); }
    bool operator==(const Color&) const = default;

    static const Color clear, black, white, gray, red, blue;
    /// The colour of text that is given none.
    static const Color primary;
};

inline constexpr Color Color::clear{};
inline constexpr Color Color::black = hex(0x000000);
inline constexpr Color Color::white = hex(0xFFFFFF);
inline constexpr Color Color::gray = hex(0x8A8A90);
inline constexpr Color Color::red = hex(0xFF0000);
inline constexpr Color Color::blue = hex(0x0A6CF0);
inline constexpr Color Color::primary = black;

} // namespace platform
