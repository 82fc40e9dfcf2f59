#include "tavlocore/Internal/JsonNode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace tavlo {

namespace {

/// The fewest insertions, deletions, substitutions and swaps of neighbours that turn one text into the other.
std::size_t editDistance(std::string_view from, std::string_view to) {
    std::vector<std::vector<std::size_t>> distance(from.size() + 1, std::vector<std::size_t>(to.size() + 1));
    for (std::size_t i = 0; i <= from.size(); ++i) distance[i][0] = i;
    for (std::size_t j = 0; j <= to.size(); ++j) distance[0][j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t cost = from[i - 1] == to[j - 1] ? 0 : 1;
            distance[i][j] = std::min({distance[i - 1][j] + 1, distance[i][j - 1] + 1, distance[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
                distance[i][j] = std::min(distance[i][j], distance[i - 2][j - 2] + 1);
        }
    }
    return distance[from.size()][to.size()];
}

/// The known key that a misspelt one most likely meant: at most two edits away, and fewer than half its letters.
std::optional<std::string_view> closest(std::string_view key, std::initializer_list<std::string_view> known) {
    std::optional<std::string_view> best;
    std::size_t bestDistance = std::min<std::size_t>(3, (key.size() + 1) / 2);
    for (const auto candidate : known) {
        if (const auto distance = editDistance(key, candidate); distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

/// Reads a document once more, to refuse a repeated key at its place.
class RepeatedKeys final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return enter(); }
    bool boolean(bool /*value*/) override { return enter(); }
    bool number_integer(number_integer_t /*value*/) override { return enter(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return enter(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return enter(); }
    bool string(string_t& /*value*/) override { return enter(); }
    bool binary(binary_t& /*value*/) override { return enter(); }

    bool start_object(std::size_t /*size*/) override {
        enter();
        levels_.push_back({.isObject = true});
        return true;
    }

    bool start_array(std::size_t /*size*/) override {
        enter();
        levels_.push_back({.isObject = false});
        return true;
    }

    bool end_object() override { return leave(); }
    bool end_array() override { return leave(); }

    bool key(string_t& key) override {
        auto& level = levels_.back();
        if (!level.keys.insert(key).second) throw JsonError(placeOfKeys() + ": repeated key " + quote(key));
        level.key = key;
        return true;
    }

    /// The first reading has reported it.
    bool parse_error(
        std::size_t /*position*/, const std::string& /*token*/, const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    struct Level {
        bool isObject = true;
        /// Of the element being read, from 1.
        std::size_t elements = 0;
        std::string key;
        std::unordered_set<std::string> keys;
    };

    /// A value begins: in a list, the next element.
    bool enter() {
        if (!levels_.empty() && !levels_.back().isObject) ++levels_.back().elements;
        return true;
    }

    bool leave() {
        levels_.pop_back();
        return true;
    }

    /// Of the innermost object, as `JsonNode` names places.
    std::string placeOfKeys() const {
        std::string place;
        for (std::size_t index = 0; index + 1 < levels_.size(); ++index) {
            const auto& level = levels_[index];
            if (!level.isObject) place += '[' + std::to_string(level.elements - 1) + ']';
            if (level.isObject) place += (place.empty() ? "" : ".") + level.key;
        }
        return place.empty() ? "top level" : place;
    }

    std::vector<Level> levels_;
};

} // namespace

nlohmann::json readDocument(std::string_view text) {
    try {
        auto document = nlohmann::json::parse(text);
        RepeatedKeys keys;
        nlohmann::json::sax_parse(text, &keys);
        return document;
    } catch (const nlohmann::json::exception& error) {
        // Without the parser's own code in brackets.
        const std::string message = error.what();
        throw JsonError(message.substr(message.find("] ") + 2));
    }
}

std::string quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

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

void JsonNode::allowKeys(std::initializer_list<std::string_view> known) const {
    if (!value_ || !value_->is_object()) return;
    for (const auto& [key, member] : value_->items()) {
        if (key.starts_with("x-") || std::ranges::find(known, key) != known.end()) continue;
        const auto suggestion = closest(key, known);
        fail("unknown key " + quote(key) + (suggestion ? ", did you mean `" + std::string(*suggestion) + "`?" : ""));
    }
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
