#include "tavlocore/Internal/JsonDocument.h"
#include "tavlocore/Internal/JsonNode.h"

#include <nlohmann/json.hpp>

#include <unordered_set>
#include <vector>

namespace tavlo {

namespace {

/// Finds the first repeated key, and names its place.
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

void refuseDocument(std::string_view text) {
    try {
        // A syntax error anywhere comes before a repeated key.
        [[maybe_unused]] const auto document = nlohmann::json::parse(text);
        RepeatedKeys keys;
        nlohmann::json::sax_parse(text, &keys);
    } catch (const nlohmann::json::exception& error) {
        // Without the parser's own code in brackets.
        const std::string message = error.what();
        throw JsonError(message.substr(message.find("] ") + 2));
    }
    // Not reached while both readers agree, which the fuzz target checks.
    throw JsonError("top level: not a JSON document");
}

} // namespace tavlo
