#include "Platform/Qt/Text/QtTextBlock.h"

#include <QCache>

namespace platform {
namespace {

using BlockRef = std::shared_ptr<const QtTextBlock>;

constexpr qsizetype cacheBytes = 4 << 20;
/// Some ten screens of text. What follows is never shown.
constexpr double mostBytes = 20'000;

struct Request {
    std::string text;
    bool isCut;
    Font font;
    double width;
    int lines;
    double alignment;

    bool operator==(const Request&) const = default;
};

/// For `text` on one endless line.
Request oneLine(std::string text, bool isCut, const Font& font) {
    return {std::move(text), isCut, font, infinity, 1, 0};
}

std::size_t qHash(const Request& request, std::size_t seed) {
    return qHashMulti(seed, request.text, request.font.size, int(request.font.weight), request.width, request.lines);
}

/// Never destroyed: a font must not be released after the application object.
QCache<Request, BlockRef>& cache() {
    static auto& blocks = *new QCache<Request, BlockRef>(cacheBytes);
    return blocks;
}

void keep(const Request& request, const BlockRef& block) {
    const qsizetype estimatedBytes = 1500 + 60 * std::ssize(request.text) + 100 * qsizetype(block->lineCount());
    cache().insert(request, new BlockRef(block), estimatedBytes);
}

BlockRef cachedBlock(const Request& request) {
    if (const auto* const block = cache().object(request)) return *block;

    const TextLimits limits{request.width, request.lines, request.alignment};
    auto block = std::make_shared<const QtTextBlock>(request.text, request.isCut, request.font, limits);
    keep(request, block);
    return block;
}

/// The start of `text` that holds all that could be shown, even in the narrowest letters.
std::string_view showablePart(std::string_view text, const Font& font, double width, int lines) {
    const double bytesInLine = 200 + 16 * width / TextBlock::lineHeight(font);
    auto length = std::size_t(std::min(bytesInLine * lines, mostBytes));
    const auto isInsideLetter = [&] { return length < text.size() && (text[length] & 0xC0) == 0x80; };
    for (int step = 0; step < 3 && isInsideLetter(); ++step) --length;
    return text.substr(0, length);
}

} // namespace

std::shared_ptr<const TextBlock> TextBlock::make(std::string_view text, const Font& font, TextLimits limits) {
    const double width = nonNegative(limits.width);
    const int lines = std::max(1, limits.lines);
    const auto part = showablePart(text, font, width, lines);
    Request request = oneLine(std::string(part), part.size() < text.size(), font);
    request.font.size = nonNegative(font.size);

    // One block serves all the limits within which a text stays on one line. A text that is first laid out within a
    // width is not laid out again on an endless line to learn whether it fits.
    const bool mayShare = !request.isCut && text.find('\n') == std::string_view::npos;
    const auto* const kept = mayShare ? cache().object(request) : nullptr;
    if (kept || (mayShare && width == infinity)) {
        const auto line = kept ? *kept : cachedBlock(request);
        if (!line->isTruncated() && line->size().width <= width + 1e-6) return line;
    }
    request.width = width;
    request.lines = lines;
    request.alignment = std::min(nonNegative(limits.alignment), 1.0);
    auto block = cachedBlock(request);
    // A single line that the width did not cut short is the line itself: where it stands on that line does not move it.
    if (mayShare && !kept && block->lineCount() == 1 && !block->isTruncated() && block->size().width < width) {
        keep(oneLine(request.text, request.isCut, request.font), block);
    }
    return block;
}

} // namespace platform
