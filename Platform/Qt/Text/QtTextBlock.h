#pragma once

#include "Platform/Graphics/TextBlock.h"

#include <QTextLayout>

#include <cstdint>
#include <vector>

namespace platform {

/// What every `TextBlock` is. It is laid out at the nearest whole font size, the only kind that Qt has, and scaled.
class QtTextBlock final : public TextBlock {
public:
    /// `isCut` tells that `text` is only the start of a longer one.
    QtTextBlock(std::string_view text, bool isCut, const Font& font, TextLimits limits);

    Size size() const override { return {width_, double(lines_.size()) * lineHeight_}; }
    bool isTruncated() const override { return isTruncated_; }
    double caretX(std::size_t offset) const override;
    std::size_t offsetAt(double x) const override;

    /// Draws the lines that may touch `visible`, in the painter's pen.
    void draw(QPainter& painter, const QRectF& visible) const;

    int lineCount() const { return int(lines_.size()); }
    /// Never reused, unlike its address.
    std::uint64_t serial() const { return serial_; }

private:
    struct Line {
        QTextLine layout;
        /// Made when the line is first drawn: most blocks are only measured.
        mutable QList<QGlyphRun> glyphs;
    };

    void endInEllipsis(double width);

    std::uint64_t serial_;
    std::string text_;
    double lineHeight_;
    double alignment_;
    /// Points to a unit of the layouts.
    double scale_;
    QTextLayout body_;
    std::unique_ptr<QTextLayout> elidedLine_;
    std::vector<Line> lines_;
    double width_ = 0;
    bool isTruncated_ = false;
};

} // namespace platform
