/*
 * Lays text out in lines with QTextLayout, measures it, maps between byte offsets and x positions,
 * and paints it. Layout happens once, in the constructor, with a font of whole pixel size; a scale
 * then converts between its units and the caller's. A text that is cut short has its last line
 * replaced by one from a second layout, which ends in an ellipsis.
 */
#include "Platform/Qt/Text/QtTextBlock.h"

#include "Platform/Qt/Application.h"
#include "Platform/Qt/Strings.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <map>

namespace platform {
namespace {

constexpr double lineSpacing = 1.2;
/// From the top of a line, as a share of its height.
constexpr double baseline = 0.8;
constexpr QChar ellipsis = u'…';
/// Qt's layout counts in 64ths, in 32 bits.
constexpr double widestLine = 4e6;
/// Lets a text fit into the width that it has just reported.
constexpr double slack = 1.0 / 32;

double usableSize(const Font& font) {
    return std::clamp(nonNegative(font.size), 0.001, 10'000.0);
}

// Fonts are made at 1 to 128 whole pixels only, and the scale makes up the difference: size 200 is
// laid out at 128 and drawn 1.5625 times as large.
int wholeSize(const Font& font) {
    return std::clamp(int(std::lround(usableSize(font))), 1, 128);
}

/// A kept font has its face looked up only once.
const QFont& qtFont(const Font& font) {
    ensureApplication();
    // Never destroyed: a font must not be released after the application object.
    static auto& fonts = *new std::map<std::tuple<int, FontWeight, std::string>, QFont>;
    // Sizes that round alike share an entry. Map entries stay in place, so the returned reference
    // outlasts later insertions.
    const auto [entry, isNew] = fonts.try_emplace({wholeSize(font), font.weight, font.family});
    QFont& result = entry->second;
    if (isNew) {
        result.setFamilies(font.family.empty() ? QStringList{"Inter"} : QStringList{toQString(font.family), "Inter"});
        result.setPixelSize(wholeSize(font));
        result.setWeight(QFont::Weight(font.weight));
        result.setHintingPreference(QFont::PreferNoHinting);
        result.setStyleStrategy(QFont::NoSubpixelAntialias);
    }
    return result;
}

// QTextLayout breaks at a line separator, not at a newline. "\r\n" goes first, so that no carriage
// return is left in the text.
QString withLineSeparators(std::string_view text) {
    return toQString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\n', QChar::LineSeparator);
}

void breakIntoLines(QTextLayout& layout, double width, int mostLines) {
    QTextOption options(Qt::AlignLeft | Qt::AlignAbsolute);
    options.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    options.setUseDesignMetrics(true);
    layout.setTextOption(options);
    layout.setCacheEnabled(true);

    layout.beginLayout();
    // Where a line ends is settled by setLineWidth, so it must run before the next createLine.
    for (QTextLine line; layout.lineCount() < mostLines && (line = layout.createLine()).isValid();) {
        line.setLineWidth(width);
    }
    layout.endLayout();
}

int endOf(const QTextLine& line) {
    return line.textStart() + line.textLength();
}

} // namespace

double TextBlock::lineHeight(const Font& font) {
    return lineSpacing * usableSize(font);
}

QtTextBlock::QtTextBlock(std::string_view text, bool isCut, const Font& font, TextLimits limits)
    : text_(text)
    , lineHeight_(lineHeight(font))
    , alignment_(limits.alignment)
    , scale_(usableSize(font) / wholeSize(font))
    , body_(withLineSeparators(text), qtFont(font)) {
    static std::uint64_t count = 0;
    serial_ = ++count;

    // In the layout's units, hence the division by the scale. At least one line must be allowed,
    // since the last line is read below.
    const double layoutWidth = std::min(limits.width / scale_ + slack, widestLine);
    breakIntoLines(body_, layoutWidth, limits.lines);
    for (int index = 0; index < body_.lineCount(); ++index) lines_.push_back({body_.lineAt(index)});

    isTruncated_ = isCut || endOf(lines_.back().layout) < body_.text().size();
    if (isTruncated_) endInEllipsis(layoutWidth);

    for (const auto& line : lines_) width_ = std::max(width_, line.layout.naturalTextWidth() * scale_);
    // Blanks at a break take no room, but those that end the text do.
    if (!isTruncated_ && text.ends_with(' ')) {
        width_ = std::max(width_, lines_.back().layout.cursorToX(endOf(lines_.back().layout)) * scale_);
    }
    // The slack may have let a line grow slightly past the limit.
    width_ = std::min(width_, limits.width);
}

// Starts again from the last line's first character and runs to the next line separator, ignoring
// the earlier wrap. The ellipsis is added even where the rest fits: "one\ntwo" cut to one line
// becomes "one…".
void QtTextBlock::endInEllipsis(double width) {
    const auto rest = body_.text().mid(lines_.back().layout.textStart()).section(QChar::LineSeparator, 0, 0);
    auto shown = QFontMetricsF(body_.font()).elidedText(rest + ellipsis, Qt::ElideRight, width);
    while (shown.size() > 1 && shown[shown.size() - 2].isSpace()) shown.remove(shown.size() - 2, 1);

    elidedLine_ = std::make_unique<QTextLayout>(shown, body_.font());
    // Already elided to fit, so it gets the widest line; wrapping it again could drop its end.
    breakIntoLines(*elidedLine_, widestLine, 1);
    lines_.back() = {elidedLine_->lineAt(0)};
}

// Takes a UTF-8 offset no larger than the text, while the layout counts UTF-16 units: after "é",
// offset 2 becomes position 1. Looks at the first line only.
double QtTextBlock::caretX(std::size_t offset) const {
    const auto position = withLineSeparators(std::string_view(text_).substr(0, offset)).size();
    return lines_.front().layout.cursorToX(int(position)) * scale_;
}

std::size_t QtTextBlock::offsetAt(double x) const {
    const int position = lines_.front().layout.xToCursor(std::min(nonNegative(x) / scale_, widestLine));
    // An invalid byte became a replacement character of three bytes, so the converted length can
    // exceed that of the original text.
    return std::min<std::size_t>(body_.text().left(position).toUtf8().size(), text_.size());
}

// Leaves the painter scaled, so the caller has to restore it.
void QtTextBlock::draw(QPainter& painter, const QRectF& visible) const {
    const auto lineAt = [&](double y) { return int(std::min(nonNegative(y / lineHeight_), double(lineCount()))); };
    const int end = lineAt(visible.bottom() + 2 * lineHeight_);

    painter.scale(scale_, scale_);
    for (int index = lineAt(visible.top() - lineHeight_); index < end; ++index) {
        const auto& [layout, glyphs] = lines_[index];
        // Fetched at a line's first drawing and kept for later ones.
        if (glyphs.isEmpty()) glyphs = layout.glyphRuns();
        // The alignment is the share of the spare width that goes to the left: 0.5 centres. Lines
        // were never given a position in the layout, so the origin alone places them; at size 10,
        // baselines fall at 9.6, 21.6 and so on.
        const QPointF origin(nonNegative(width_ / scale_ - layout.naturalTextWidth()) * alignment_,
            (index + baseline) * lineHeight_ / scale_ - layout.ascent());
        for (const auto& run : std::as_const(glyphs)) painter.drawGlyphRun(origin, run);
    }
}

} // namespace platform
