#include "tavlocore/Internal/JsonNode.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tavlo {

JsonNode JsonNode::operator[](const char* key) const {
    if (!value_) return {nullptr, this, key, 0};
    if (!value_->is_object()) failExpecting("an object");
    const auto member = value_->find(key);
    return {member == value_->end() ? nullptr : &*member, this, key, 0};
}

void JsonNode::forEach(const std::function<void(const JsonNode&)>& visit) const {
    if (!value_) return;
    if (!value_->is_array()) failExpecting("a list");
    for (std::size_t index = 0; index < value_->size(); ++index) visit({&(*value_)[index], this, nullptr, index});
}

const std::string& JsonNode::text() const {
    if (!value_ || !value_->is_string()) failExpecting("a text");
    return value_->get_ref<const std::string&>();
}

std::optional<std::string> JsonNode::optionalText() const {
    return value_ ? std::optional(text()) : std::nullopt;
}

bool JsonNode::flag() const {
    if (value_ && !value_->is_boolean()) failExpecting("true or false");
    return value_ && value_->get<bool>();
}

double JsonNode::number(std::int32_t minimum, std::int32_t maximum) const {
    if (!value_ || !value_->is_number() || value_->get<double>() < minimum || value_->get<double>() > maximum) {
        failExpecting("a number from " + std::to_string(minimum) + " to " + std::to_string(maximum));
    }
    return value_->get<double>();
}

std::int32_t JsonNode::wholeNumber(std::int32_t minimum, std::int32_t maximum, std::int32_t whenAbsent) const {
    if (!value_) return whenAbsent;
    const double value = number(minimum, maximum);
    if (value != std::floor(value)) failExpecting("a whole number");
    return static_cast<std::int32_t>(value);
}

void JsonNode::fail(const std::string& problem) const {
    throw JsonError((parent_ ? path() : "top level") + ": " + problem);
}

void JsonNode::failExpecting(const std::string& expected) const {
    fail((value_ ? "expected " : "missing, expected ") + expected);
}

std::string JsonNode::path() const {
    if (!parent_) return {};
    const auto above = parent_->path();
    if (!key_) return above + '[' + std::to_string(index_) + ']';
    return above.empty() ? key_ : above + '.' + key_;
}

} // namespace tavlo
