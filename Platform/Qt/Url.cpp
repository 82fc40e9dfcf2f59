#include "Platform/Foundation/Url.h"

#include "Platform/Qt/Strings.h"

#include <QUrl>

#include <algorithm>
#include <ranges>

namespace platform {
namespace {

/// Letters beyond ASCII are encoded; blanks and stray percent signs make an address malformed.
std::optional<QUrl> strictUrl(std::string_view text) {
    QUrl url(toQString(text), QUrl::StrictMode);
    if (text.empty() || !url.isValid()) return std::nullopt;
    return url;
}

std::string encoded(const QUrl& url) {
    return url.toEncoded().toStdString();
}

bool isLowerAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

/// Of letters, digits and "-._~", and not "." or "..": the same when written out again.
bool isPlainSegment(std::string_view segment) {
    const auto isPlain = [](char c) {
        return isLowerAlphanumeric(c) || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' || c == '_' || c == '~';
    };
    return !segment.empty() && segment != "." && segment != ".." && std::ranges::all_of(segment, isPlain);
}

/// Plain segments, one after the other.
bool isPlainPath(std::string_view path) {
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        if (!isPlainSegment(path.substr(0, slash))) return false;
        path.remove_prefix(slash + 1);
    }
    return isPlainSegment(path);
}

/// Lower-case names of letters, digits and inner hyphens, the last beginning with a letter: not a number in any base
/// (as "0x7f" is), and not encoded.
bool isPlainHost(std::string_view host) {
    constexpr std::size_t longestLabel = 63;
    bool beginsWithLetter = false;
    for (auto label : std::views::split(host, '.')) {
        const std::string_view name(label.begin(), label.end());
        if (name.empty() || name.size() > longestLabel || name.starts_with("xn--") || name.front() == '-'
            || name.back() == '-'
            || !std::ranges::all_of(name, [](char c) { return isLowerAlphanumeric(c) || c == '-'; }))
            return false;
        beginsWithLetter = name.front() >= 'a' && name.front() <= 'z';
    }
    return beginsWithLetter;
}

/// An address that parsing and resolving give back as it is: "file:///…" or "http[s]://host/…", with a plain path,
/// without a port, a query or a fragment.
bool isPlainAddress(std::string_view text) {
    if (text.starts_with("file:///")) return isPlainPath(text.substr(8));
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!text.starts_with(scheme)) continue;
        const auto rest = text.substr(scheme.size());
        const auto slash = rest.find('/');
        return slash != std::string_view::npos && isPlainHost(rest.substr(0, slash))
            && isPlainPath(rest.substr(slash + 1));
    }
    return false;
}

} // namespace

std::optional<Url> Url::parse(std::string_view text) {
    if (isPlainAddress(text)) return Url(std::string(text));
    const auto url = strictUrl(text);
    if (!url) return std::nullopt;
    return Url(encoded(*url));
}

Url Url::fromFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return Url(encoded(QUrl::fromLocalFile(toQString(std::filesystem::absolute(path, ignored).native()))));
}

std::optional<Url> Url::resolve(std::string_view reference) const {
    // Most references of a catalogue are plain, and so is its address: those need no parsing.
    if (isPlainAddress(reference)) return Url(std::string(reference));
    if (isPlainPath(reference) && isPlainAddress(text_)) {
        return Url(std::string(std::string_view(text_).substr(0, text_.rfind('/') + 1)).append(reference));
    }
    const auto relative = strictUrl(reference);
    if (!relative) return std::nullopt;
    return parse(encoded(QUrl(toQString(text_)).resolved(*relative)));
}

} // namespace platform
