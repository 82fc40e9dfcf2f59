#pragma once

#include "tavlocore/Internal/JsonDocument.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

/// In double quotes and on one line, whatever it holds.
std::string quote(std::string_view text);

/// A place in a JSON document, with or without a value. A reading that does not fit throws a `JsonError` that names
/// the place. A node must not outlive its parent.
class JsonNode {
public:
    explicit JsonNode(const JsonDocument& document)
        : value_(&document.root())
        , document_(&document) {}

    /// A member of this object. That of an absent object is absent.
    JsonNode operator[](std::string_view key) const;
    /// Visits the elements of this list. An absent list has none.
    template <class Visit>
    void forEach(Visit&& visit) const {
        if (!value_) return;
        if (value_->kind != JsonValue::Kind::list) failExpecting("a list");
        const auto* element = value_ + 1;
        for (std::uint32_t index = 0; index < value_->size; ++index) {
            if (index > 0) element = element->nextElement();
            visit(JsonNode(element, this, {}, index));
        }
    }
    /// Of the elements of this list, or none unless it is one.
    std::size_t count() const { return value_ && value_->kind == JsonValue::Kind::list ? value_->size : 0; }
    /// The elements of this list, which must not outlive it. An absent list has none.
    std::vector<JsonNode> elements() const {
        std::vector<JsonNode> elements;
        elements.reserve(count());
        if (const auto* inParts = value_ ? document().elementsInParts(*value_) : nullptr) {
            for (const auto* element : *inParts)
                elements.push_back({element, this, {}, std::uint32_t(elements.size())});
            return elements;
        }
        forEach([&](const JsonNode& element) { elements.push_back(element); });
        return elements;
    }
    /// Refuses a member of this object that is not among `known`, unless its key begins with "x-".
    void allowKeys(std::initializer_list<std::string_view> known) const;

    std::string_view text() const;
    std::optional<std::string> optionalText() const;
    /// False when absent.
    bool flag() const;
    double number(std::int32_t minimum, std::int32_t maximum) const;
    std::int32_t wholeNumber(std::int32_t minimum, std::int32_t maximum, std::int32_t whenAbsent) const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    JsonNode(const JsonValue* value, const JsonNode* parent, std::string_view key, std::uint32_t index)
        : value_(value)
        , parent_(parent)
        , key_(key)
        , index_(index) {}

    const JsonDocument& document() const { return parent_ ? parent_->document() : *document_; }
    [[noreturn]] void failExpecting(const std::string& expected) const;
    std::string path() const;

    /// Null when absent.
    const JsonValue* value_;
    const JsonNode* parent_ = nullptr;
    /// Null for an element of a list.
    std::string_view key_;
    std::uint32_t index_ = 0;
    /// Of the root.
    const JsonDocument* document_ = nullptr;
};

} // namespace tavlo
