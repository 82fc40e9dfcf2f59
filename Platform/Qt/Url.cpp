#include "Platform/Foundation/Url.h"

#include "Platform/Qt/Strings.h"

#include <QUrl>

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

} // namespace

std::optional<Url> Url::parse(std::string_view text) {
    const auto url = strictUrl(text);
    if (!url) return std::nullopt;
    return Url(encoded(*url));
}

Url Url::fromFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return Url(encoded(QUrl::fromLocalFile(toQString(std::filesystem::absolute(path, ignored).native()))));
}

std::optional<Url> Url::resolve(std::string_view reference) const {
    const auto relative = strictUrl(reference);
    if (!relative) return std::nullopt;
    return parse(encoded(QUrl(toQString(text_)).resolved(*relative)));
}

} // namespace platform
