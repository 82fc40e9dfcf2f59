/*
 * Decides whether a checkout address may take the basket, and writes the basket into its query.
 * The check reads the scheme from the address as written, but judges a path by its resolved form
 * with the escapes decoded once. Adding the basket is text work alone and checks nothing itself.
 */
#include "tavlocore/Internal/CheckoutAddress.h"

#include "Platform/Foundation/Unicode.h"

#include <algorithm>
#include <charconv>

namespace tavlo {

namespace {

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
/// What may follow a scheme's first letter.
constexpr std::string_view schemeCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.";

/// The scheme of an absolute address, in lower case; empty for a path.
std::string schemeOf(std::string_view address) {
    const auto name = address.substr(0, address.find(':'));
    // Without a colon the name is the whole address, so "pay.html" has no scheme; in "a/b:c" the
    // slash before the colon rules one out.
    const bool isScheme = name.size() < address.size() && !name.empty() && letters.find(name.front()) != letters.npos
        && name.find_first_not_of(schemeCharacters) == name.npos;
    if (!isScheme) return {};
    std::string scheme(name);
    std::ranges::transform(scheme, scheme.begin(), platform::asciiLower);
    return scheme;
}

/// With each escape such as "%2e" decoded.
std::string unescaped(std::string_view text) {
    std::string plain;
    for (std::size_t index = 0; index < text.size(); ++index) {
        unsigned value = 0;
        const auto* digits = text.data() + index + 1;
        // Both digits must be there and be hexadecimal, or the percent sign is kept: "%2" and
        // "%zz" come out unchanged.
        if (text[index] == '%' && index + 2 < text.size()
            && std::from_chars(digits, digits + 2, value, 16).ptr == digits + 2) {
            plain += static_cast<char>(value);
            index += 2;
        } else {
            plain += text[index];
        }
    }
    return plain;
}

/// Whether a resolved address names something below `folder`, however its path is escaped.
bool isInside(std::string_view address, std::string_view folder) {
    if (!address.starts_with(folder)) return false;
    // Decoded before it is split, so that "%2e%2e%2fx" yields the segments ".." and "x". The query
    // and fragment don't count.
    const auto below = unescaped(address.substr(folder.size(), address.find_first_of("?#") - folder.size()));
    std::size_t start = 0;
    for (auto end = below.find('/');; end = below.find('/', start = end + 1)) {
        const auto segment = std::string_view(below).substr(start, end - start);
        if (segment == "." || segment == "..") return false;
        // After the last segment: the folder itself, with nothing below it, is refused.
        if (end == std::string::npos) return !below.empty();
    }
}

} // namespace

std::optional<std::string> checkoutProblem(std::string_view text, std::string_view address, std::string_view folder) {
    const auto scheme = schemeOf(text);
    if (scheme.empty() && text.starts_with("//")) return "has no scheme: begin it with https:";
    if (scheme.empty() && !isInside(address, folder)) return "is not a file inside the catalogue's folder";
    if (scheme.empty()) return std::nullopt;
    // Capped, since `substr` throws for a start beyond the end: "tel:5" has five characters, but
    // its scheme and three more make six.
    const auto host = text.substr(std::min(scheme.size() + 3, text.size()));
    const bool isWeb = (scheme == "http" || scheme == "https") && text.substr(scheme.size(), 3) == "://"
        && !host.empty() && host.find_first_of("/?#") != 0;
    if (!isWeb) return "is not an http or https address";
    return std::nullopt;
}

std::string withBasket(std::string_view checkout, std::string_view parameters) {
    // Found first, since a question mark after the "#" belongs to the fragment.
    const auto fragment = std::min(checkout.find('#'), checkout.size());
    const auto start = std::min(checkout.find('?'), fragment);
    std::string address(checkout.substr(0, start));
    auto separator = '?';
    // `at` stands on the "?" or "&" before a parameter. Given "products=2", "/pay?x=1&total=3#f"
    // keeps x=1, drops total=3 and becomes "/pay?x=1&products=2#f".
    for (auto at = start; at < fragment;) {
        const auto end = std::min(checkout.find('&', at + 1), fragment);
        const auto parameter = checkout.substr(at + 1, end - at - 1);
        const auto name = parameter.substr(0, parameter.find('='));
        if (!parameter.empty() && name != "products" && name != "total") {
            (address += separator) += parameter;
            separator = '&';
        }
        at = end;
    }
    return ((address += separator) += parameters) += checkout.substr(fragment);
}

} // namespace tavlo
