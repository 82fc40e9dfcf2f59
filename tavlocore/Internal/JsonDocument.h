#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

/// Says where in a document something is wrong, and what.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value as read, in 16 bytes: a container is followed by what it holds, a member of an object by its key.
/// Where a long list was read in parts, a link between them stands in the place of the value after a part.
struct JsonValue {
    enum class Kind : std::uint8_t { null, boolean, number, text, list, object, link };

    Kind kind = Kind::null;
    bool flag = false;
    /// Of a text in bytes, or of the elements of a list or the members of an object.
    std::uint32_t size = 0;
    union {
        const char* textData = nullptr;
        double number;
        /// Of a container: from it to the value after all that it holds.
        std::uint32_t extent;
        /// Of a link.
        const JsonValue* linked;
    };

    bool isContainer() const { return kind == Kind::list || kind == Kind::object; }
    std::string_view text() const { return {textData, size}; }
    const JsonValue* next() const { return this + (isContainer() ? extent : 1); }
    /// Of an element of a list, which may be in another part. Not after the last.
    const JsonValue* nextElement() const { return next()->kind == Kind::link ? next()->linked : next(); }
};

/// Values in the order of the text, and a null or a link after the last.
struct JsonTape {
    std::vector<JsonValue> values;
    /// Of a part of a long list: the places of its elements.
    std::vector<std::uint32_t> elements;
    /// Texts that had escapes, unescaped. A deque keeps them in place.
    std::deque<std::string> unescaped;
};

/// A JSON document (RFC 8259) read in one pass, without a tree of allocations. It refuses what is not JSON, a number
/// out of the range of a double and a key that an object has twice, which would otherwise lose the first's value.
/// Texts without escapes stay in the text read, which must outlive the document. A long list in a large text is read
/// in parts on several cores.
class JsonDocument {
public:
    /// Throws a `JsonError` that says where the text stops being JSON.
    explicit JsonDocument(std::string_view text);

    const JsonValue& root() const { return tapes_.front().values.front(); }
    /// The elements of the list that was read in parts, found without a walk through the list. Null for another.
    const std::vector<const JsonValue*>* elementsInParts(const JsonValue& list) const {
        return &list == longList_ ? &longListElements_ : nullptr;
    }

private:
    void read(std::string_view text);

    /// The first holds the root.
    std::vector<JsonTape> tapes_;
    const JsonValue* longList_ = nullptr;
    std::vector<const JsonValue*> longListElements_;
};

/// Why a text that `JsonDocument` refuses is not a document, in the words that users of the catalogue know.
[[noreturn]] void refuseDocument(std::string_view text);

} // namespace tavlo
