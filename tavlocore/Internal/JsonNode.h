#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavlo {

/// Says where in a document something is wrong, and what.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// In double quotes and on one line, whatever it holds.
std::string quote(std::string_view text);

/// Reads a document, and refuses a key that an object has twice, which would otherwise lose the first's value.
nlohmann::json readDocument(std::string_view text);

/// A place in a JSON document, with or without a value. A reading that does not fit throws a `JsonError` that names
/// the place. A node must not outlive its parent.
class JsonNode {
public:
    explicit JsonNode(const nlohmann::json& document)
        : value_(&document) {}

    /// A member of this object. That of an absent object is absent.
    JsonNode operator[](const char* key) const;
    /// Visits the elements of this list. An absent list has none.
    void forEach(const std::function<void(const JsonNode&)>& visit) const;
    /// Refuses a member of this object that is not among `known`, unless its key begins with "x-".
    void allowKeys(std::initializer_list<std::string_view> known) const;

    const std::string& text() const;
    std::optional<std::string> optionalText() const;
    /// False when absent.
    bool flag() const;
    double number(std::int32_t minimum, std::int32_t maximum) const;
    std::int32_t wholeNumber(std::int32_t minimum, std::int32_t maximum, std::int32_t whenAbsent) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    JsonNode(const nlohmann::json* value, const JsonNode* parent, const char* key, std::size_t index)
        : value_(value)
        , parent_(parent)
        , key_(key)
        , index_(index) {}

    [[noreturn]] void failExpecting(const std::string& expected) const;
    std::string path() const;

    /// Null when absent.
    const nlohmann::json* value_;
    const JsonNode* parent_ = nullptr;
    /// Null for an element of a list.
    const char* key_ = nullptr;
    std::size_t index_ = 0;
};

} // namespace tavlo
