#include "tavlocore/Internal/JsonDocument.h"

#include "tavlocore/Internal/HeapAhead.h"
#include "tavlocore/Internal/InParallel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <ranges>

namespace tavlo {

namespace {

/// Thrown inside the parser, which then asks `refuseDocument` for the words.
struct NotJson {};

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | codePoint >> 6);
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | codePoint >> 12);
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | codePoint >> 18);
        out += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

/// Whether an object's keys differ: by pairs while they are few, sorted beyond.
bool keysDiffer(const JsonValue& object) {
    constexpr std::uint32_t fewKeys = 16;
    const auto nextKey = [](const JsonValue* key) { return (key + 1)->next(); };
    if (object.size <= fewKeys) {
        const auto* key = &object + 1;
        for (std::uint32_t index = 0; index < object.size; ++index, key = nextKey(key)) {
            const auto* other = nextKey(key);
            for (std::uint32_t later = index + 1; later < object.size; ++later, other = nextKey(other)) {
                if (other->text() == key->text()) return false;
            }
        }
        return true;
    }
    std::vector<std::string_view> keys;
    keys.reserve(object.size);
    for (const auto* key = &object + 1; keys.size() < object.size; key = nextKey(key)) keys.push_back(key->text());
    std::ranges::sort(keys);
    return std::ranges::adjacent_find(keys) == keys.end();
}

} // namespace

/// Reads values in the order of the text onto a tape, with a stack of the containers that are open.
class JsonParser {
public:
    /// A part reads elements of a list.
    JsonParser(JsonTape& tape, const char* from, const char* to, bool isPart = false)
        : tape_(tape)
        , at_(from)
        , end_(to)
        , isPart_(isPart) {
        tape_.values.reserve(static_cast<std::size_t>(to - from) / 8 + 2);
        preferLargePages(tape_.values.data(), tape_.values.capacity() * sizeof(JsonValue));
    }

    /// Reads the text as one value, unless it comes to `pause` as the start of an element of a list, where it stops
    /// and tells so.
    bool read(const char* pause = nullptr) { return readFrom(pause); }

    /// Goes on from `from` after a pause, with `elements` more in the list that was open, read elsewhere: at the next
    /// element, or else at the end of the list.
    void resume(const char* from, std::uint64_t elements, bool atElement) {
        auto& list = tape_.values[open_.back()];
        // Where the list ends, the last element is counted below, as if it had been read here.
        if (!atElement) --elements;
        if (list.size + elements > std::numeric_limits<std::uint32_t>::max()) throw NotJson{};
        list.size += static_cast<std::uint32_t>(elements);
        at_ = from;
        readFrom(nullptr, atElement);
    }

    /// Reads the elements of a part and gives their number: each followed by a comma, or the last part's up to the
    /// end of the list, where `at` then is.
    std::uint64_t readElements(bool isLast) {
        std::uint64_t count = 0;
        for (bool more = true; more; ++count) {
            tape_.elements.push_back(static_cast<std::uint32_t>(tape_.values.size()));
            readFrom(nullptr);
            if (isLast) {
                skipSpace();
                more = at_ == end_ || *at_ != ']';
                if (more) expect(',');
            } else {
                expect(',');
                more = at_ != end_;
            }
        }
        add();
        return count;
    }

    const char* at() const { return at_; }

    /// Where a pause left the tape.
    JsonValue& link() { return add(); }
    /// The place of the list that a pause left open.
    std::size_t openList() const { return open_.back(); }

private:
    /// Up to the end of the whole text, or of an element of a part.
    bool readFrom(const char* pause, bool atValue = true) {
        auto& values = tape_.values;
        while (true) {
            if (atValue && at_ == pause && !open_.empty() && values[open_.back()].kind == JsonValue::Kind::list)
                return true;
            if (atValue && begin()) continue;
            // A value is complete.
            if (open_.empty()) break;
            auto& container = values[open_.back()];
            ++container.size;
            const bool isObject = container.kind == JsonValue::Kind::object;
            skipSpace();
            atValue = at_ != end_ && *at_ == ',';
            if (atValue) {
                ++at_;
                if (isObject) key();
                continue;
            }
            expect(isObject ? '}' : ']');
            close();
        }
        if (isPart_) return false;
        skipSpace();
        if (at_ != end_) throw NotJson{};
        add();
        return false;
    }

    /// Reads a scalar or an empty container and says false, or opens a container at its first member.
    bool begin() {
        skipSpace();
        if (at_ == end_) throw NotJson{};
        auto& value = add();
        switch (*at_) {
        case '{':
        case '[': {
            const bool isObject = *at_++ == '{';
            value.kind = isObject ? JsonValue::Kind::object : JsonValue::Kind::list;
            open_.push_back(static_cast<std::uint32_t>(tape_.values.size() - 1));
            skipSpace();
            if (at_ != end_ && *at_ == (isObject ? '}' : ']')) {
                ++at_;
                close();
                return false;
            }
            if (isObject) key();
            return true;
        }
        case '"': text(value); return false;
        case 't': literal("true", value, JsonValue::Kind::boolean, true); return false;
        case 'f': literal("false", value, JsonValue::Kind::boolean, false); return false;
        case 'n': literal("null", value, JsonValue::Kind::null, false); return false;
        default: number(value); return false;
        }
    }

    /// The innermost container is complete.
    void close() {
        auto& values = tape_.values;
        auto& container = values[open_.back()];
        container.extent = static_cast<std::uint32_t>(values.size() - open_.back());
        if (container.kind == JsonValue::Kind::object && !keysDiffer(container)) throw NotJson{};
        open_.pop_back();
    }

    JsonValue& add() {
        auto& values = tape_.values;
        if (values.size() == std::numeric_limits<std::uint32_t>::max()) throw NotJson{};
        return values.emplace_back();
    }

    void key() {
        skipSpace();
        if (at_ == end_ || *at_ != '"') throw NotJson{};
        text(add());
        expect(':');
    }

    void expect(char c) {
        skipSpace();
        if (at_ == end_ || *at_ != c) throw NotJson{};
        ++at_;
    }

    void skipSpace() {
        while (at_ != end_ && isSpace(*at_)) ++at_;
    }

    void literal(std::string_view word, JsonValue& value, JsonValue::Kind kind, bool flag) {
        if (!std::string_view(at_, end_).starts_with(word)) throw NotJson{};
        at_ += word.size();
        value.kind = kind;
        value.flag = flag;
    }

    void number(JsonValue& value) {
        const char* start = at_;
        if (at_ != end_ && *at_ == '-') ++at_;
        if (at_ != end_ && *at_ == '0') {
            ++at_;
        } else {
            digits();
        }
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            digits();
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            digits();
        }
        value.kind = JsonValue::Kind::number;
        const auto [stop, problem] = std::from_chars(start, at_, value.number);
        if (problem == std::errc::result_out_of_range) {
            // Too small comes to zero, too large to infinity.
            value.number = std::strtod(std::string(start, at_).c_str(), nullptr);
        }
        if (!std::isfinite(value.number)) throw NotJson{};
    }

    /// At least one.
    void digits() {
        if (at_ == end_ || !isDigit(*at_)) throw NotJson{};
        while (at_ != end_ && isDigit(*at_)) ++at_;
    }

    /// Keeps the text where it is unless it has escapes.
    void text(JsonValue& value) {
        const char* start = ++at_;
        std::string* unescaped = nullptr;
        while (true) {
            const char* plain = at_;
            skipPlainCharacters();
            if (unescaped) unescaped->append(plain, at_);
            if (at_ == end_) throw NotJson{};
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') break;
            if (c < 0x20) throw NotJson{};
            if (c == '\\') {
                if (!unescaped) unescaped = &tape_.unescaped.emplace_back(start, at_);
                escape(*unescaped);
                continue;
            }
            const char* from = at_;
            if (c < 0x80) {
                ++at_;
            } else {
                character();
            }
            if (unescaped) unescaped->append(from, at_);
        }
        const std::string_view read = unescaped ? std::string_view(*unescaped) : std::string_view(start, at_);
        ++at_;
        if (read.size() > std::numeric_limits<std::uint32_t>::max()) throw NotJson{};
        value.kind = JsonValue::Kind::text;
        value.textData = read.data();
        value.size = static_cast<std::uint32_t>(read.size());
    }

    /// Eight bytes at a time while none ends the text, escapes, is a control character or is beyond ASCII.
    void skipPlainCharacters() {
        constexpr std::uint64_t ones = 0x0101010101010101;
        constexpr std::uint64_t highs = 0x8080808080808080;
        const auto hasZero = [](std::uint64_t bytes) { return (bytes - ones) & ~bytes & highs; };
        while (end_ - at_ >= 8) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, at_, sizeof bytes);
            const auto special = ((bytes - ones * 0x20) & ~bytes) | bytes | hasZero(bytes ^ (ones * '"'))
                | hasZero(bytes ^ (ones * '\\'));
            if (special & highs) return;
            at_ += 8;
        }
    }

    void escape(std::string& out) {
        if (++at_ == end_) throw NotJson{};
        const char c = *at_++;
        switch (c) {
        case '"':
        case '\\':
        case '/': out += c; return;
        case 'b': out += '\b'; return;
        case 'f': out += '\f'; return;
        case 'n': out += '\n'; return;
        case 'r': out += '\r'; return;
        case 't': out += '\t'; return;
        case 'u': break;
        default: throw NotJson{};
        }
        auto codePoint = codeUnit();
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) throw NotJson{};
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') throw NotJson{};
            at_ += 2;
            const auto low = codeUnit();
            if (low < 0xDC00 || low > 0xDFFF) throw NotJson{};
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, codePoint);
    }

    /// The four hexadecimal digits after "\u".
    std::uint32_t codeUnit() {
        if (end_ - at_ < 4) throw NotJson{};
        std::uint32_t unit = 0;
        for (int index = 0; index < 4; ++index) {
            const int digit = hexDigit(*at_++);
            if (digit < 0) throw NotJson{};
            unit = unit << 4 | static_cast<std::uint32_t>(digit);
        }
        return unit;
    }

    /// One character of two to four bytes, as UTF-8 allows it: the shortest form, and no surrogate.
    void character() {
        const auto lead = static_cast<unsigned char>(*at_++);
        int more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            throw NotJson{};
        }
        for (int index = 0; index < more; ++index) {
            if (at_ == end_) throw NotJson{};
            const auto c = static_cast<unsigned char>(*at_++);
            if (c < low || c > high) throw NotJson{};
            low = 0x80;
            high = 0xBF;
        }
    }

    JsonTape& tape_;
    /// The places of the containers that are open, the innermost last.
    std::vector<std::uint32_t> open_;
    const char* at_;
    const char* end_;
    bool isPart_;
};

namespace {

/// Where the parts of a large text begin: each at an element of a list, as far as a guess can tell, which the reading
/// then checks. None for a small text.
std::vector<const char*> partStarts(std::string_view text) {
    constexpr std::size_t smallestPart = 1 << 20;
    const std::size_t parts = std::min(workers(), text.size() / smallestPart);
    std::vector<const char*> starts;
    for (std::size_t part = 1; part < parts; ++part) {
        const auto from =
            std::max(part * text.size() / parts, starts.empty() ? 0 : std::size_t(starts.back() - text.data()));
        const auto found = text.find("},{", from);
        if (found == std::string_view::npos) break;
        starts.push_back(text.data() + found + 2);
    }
    return starts;
}

} // namespace

JsonDocument::JsonDocument(std::string_view text) {
    try {
        read(text);
    } catch (const NotJson&) {
        refuseDocument(text);
    }
}

void JsonDocument::read(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    const auto starts = partStarts(text);
    // Each part has a tape of its own, which does not move.
    tapes_.resize(starts.size() + 1);
    JsonParser whole(tapes_.front(), text.data(), text.data() + text.size());
    if (starts.empty()) {
        whole.read();
        return;
    }
    // The first part pauses where the second begins if that is an element, as the others then are too. The last
    // part reads to the end of the list, and the first goes on from there.
    bool paused = false;
    std::exception_ptr fault;
    std::vector<std::optional<std::uint64_t>> counts(tapes_.size());
    const char* listEnd = nullptr;
    inParallel(tapes_.size(), 1, [&](std::size_t part) {
        try {
            if (part == 0) {
                paused = whole.read(starts.front());
                return;
            }
            const bool isLast = part == starts.size();
            JsonParser parser(tapes_[part], starts[part - 1], isLast ? text.data() + text.size() : starts[part], true);
            counts[part] = parser.readElements(isLast);
            if (isLast) listEnd = parser.at();
        } catch (...) {
            if (part == 0) fault = std::current_exception();
        }
    });
    if (fault) std::rethrow_exception(fault);
    if (!paused) {
        tapes_.resize(1);
        return;
    }
    const auto parts = counts | std::views::drop(1);
    if (!std::ranges::all_of(parts, [](const auto& count) { return count.has_value(); })) {
        tapes_.resize(1);
        whole.resume(starts.front(), 0, true);
        return;
    }
    const auto placeOfList = whole.openList();
    auto& link = whole.link();
    const auto placeOfLink = static_cast<std::size_t>(&link - tapes_.front().values.data());
    std::uint64_t elements = 0;
    for (const auto& count : parts) elements += *count;
    whole.resume(listEnd, elements, false);
    // The tapes are complete, and stay where they are.
    const auto linkTo = [](JsonValue& value, const JsonValue* linked) {
        value.kind = JsonValue::Kind::link;
        value.linked = linked;
    };
    linkTo(tapes_.front().values[placeOfLink], tapes_[1].values.data());
    for (std::size_t part = 1; part < tapes_.size(); ++part) {
        const auto* after =
            part + 1 < tapes_.size() ? tapes_[part + 1].values.data() : tapes_.front().values.data() + placeOfLink + 1;
        linkTo(tapes_[part].values.back(), after);
    }
    const auto& main = tapes_.front().values;
    longList_ = &main[placeOfList];
    longListElements_.reserve(longList_->size);
    for (const auto* element = longList_ + 1; element != &main[placeOfLink]; element = element->next()) {
        longListElements_.push_back(element);
    }
    for (const auto& part : tapes_ | std::views::drop(1)) {
        for (const auto place : part.elements) longListElements_.push_back(&part.values[place]);
    }
}

} // namespace tavlo
