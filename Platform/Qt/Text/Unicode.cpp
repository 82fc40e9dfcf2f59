/*
 * Counts and steps over the characters that a reader sees in UTF-8 text, and makes title-cased and
 * folded forms of it. Counting and stepping share one ICU iterator per thread that reads the bytes
 * in place, so offsets are bytes both ways. Changes of case go through a UTF-16 copy, which
 * folding spares plain ASCII.
 */
#include "Platform/Foundation/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

icu::UnicodeString decoded(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string encoded(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// Counts in bytes, and is valid until this thread's next call.
icu::BreakIterator& characterBoundaries(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    thread_local const std::unique_ptr<icu::BreakIterator> boundaries(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // The iterator takes a shallow clone, so this wrapper may close on return, but the caller's
    // bytes must outlive the iterator's use.
    const icu::LocalUTextPointer bytes(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    boundaries->setText(bytes.getAlias(), status);
    return *boundaries;
}

} // namespace

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (auto& boundaries = characterBoundaries(text); boundaries.next() != icu::BreakIterator::DONE;) ++count;
    return count;
}

std::size_t nextCharacter(std::string_view text, std::size_t offset) {
    // From the end on, `following` would return DONE, which is -1 and would become a huge offset.
    if (offset >= text.size()) return text.size();
    return characterBoundaries(text).following(int(offset));
}

std::size_t previousCharacter(std::string_view text, std::size_t offset) {
    // Nothing precedes offset 0: `preceding` returns DONE there, and `max` turns that -1 into 0.
    return std::max(0, characterBoundaries(text).preceding(int(std::min(offset, text.size()))));
}

std::string capitalized(std::string_view text) {
    return encoded(decoded(text).toTitle(nullptr, icu::Locale::getRoot()));
}

std::string folded(std::string_view text) {
    // ASCII has nothing to decompose, and folds to lower case.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string lower(text);
        std::ranges::transform(lower, lower.begin(), asciiLower);
        return lower;
    }
    UErrorCode status = U_ZERO_ERROR;
    // Splits "é" into "e" and a combining accent, which the loop below drops.
    const auto decomposed = icu::Normalizer2::getNFKDInstance(status)->normalize(decoded(text), status);
    icu::UnicodeString letters;
    // Steps by code point, so that a surrogate pair stays whole.
    for (int index = 0; index < decomposed.length(); index = decomposed.moveIndex32(index, 1)) {
        const auto letter = decomposed.char32At(index);
        if (u_charType(letter) != U_NON_SPACING_MARK) letters.append(letter);
    }
    // Unicode does not decompose these ligatures, but people type them as two letters.
    return encoded(letters.foldCase().findAndReplace(u"œ", u"oe").findAndReplace(u"æ", u"ae"));
}

} // namespace platform
