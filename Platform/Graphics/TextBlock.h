#pragma once

#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/Geometry.h"

#include <memory>
#include <string_view>

namespace platform {

struct TextLimits {
    double width = infinity;
    /// At least 1. A text that needs more ends in an ellipsis.
    int lines = std::numeric_limits<int>::max();
    /// Where shorter lines stand within the longest: 0 is leading, 1 trailing.
    double alignment = 0;
};

/// A text broken into lines, ready to be drawn. It measures alike at every screen scale. The backend makes them.
class PLATFORM_API TextBlock {
public:
    /// Equal requests mostly get the same block back.
    static std::shared_ptr<const TextBlock> make(std::string_view text, const Font& font, TextLimits limits = {});
    static double lineHeight(const Font& font);

    virtual ~TextBlock() = default;

    /// The width of the longest line, and `lineHeight` for each line. An empty text has one line.
    virtual Size size() const = 0;
    virtual bool isTruncated() const = 0;

    /// For a block of one line: where the caret stands at a byte offset, and the offset that is nearest to `x`.
    virtual double caretX(std::size_t offset) const = 0;
    virtual std::size_t offsetAt(double x) const = 0;
};

} // namespace platform
