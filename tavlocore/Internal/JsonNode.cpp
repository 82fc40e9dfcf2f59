/*
 * Looks up members in a parsed document and turns the values there into checked texts, flags and
 * numbers. A lookup that finds nothing still yields a node, without a value, and the reading that
 * follows decides between a default and an error. Refusals end in `fail`, which builds the place
 * from the chain of parent nodes, so those must still be alive at that moment.
 */
#include "tavlocore/Internal/JsonNode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavlo {

namespace {

/// The fewest insertions, deletions, substitutions and swaps of neighbours that turn one text into the other.
std::size_t editDistance(std::string_view from, std::string_view to) {
    // Cell [i][j] holds the distance between the first i bytes of `from` and the first j of `to`;
    // the extra row and column stand for empty prefixes.
    std::vector<std::vector<std::size_t>> distance(from.size() + 1, std::vector<std::size_t>(to.size() + 1));
    for (std::size_t i = 0; i <= from.size(); ++i) distance[i][0] = i;
    for (std::size_t j = 0; j <= to.size(); ++j) distance[0][j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t cost = from[i - 1] == to[j - 1] ? 0 : 1;
            distance[i][j] = std::min({distance[i - 1][j] + 1, distance[i][j - 1] + 1, distance[i - 1][j - 1] + cost});
            // A swap counts as one edit: "nmae" is 1 from "name", where substitutions alone would
            // give 2.
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
                distance[i][j] = std::min(distance[i][j], distance[i - 2][j - 2] + 1);
        }
    }
    return distance[from.size()][to.size()];
}

/// The known key that a misspelt one most likely meant: at most two edits away, and fewer than half its letters.
std::optional<std::string_view> closest(std::string_view key, std::initializer_list<std::string_view> known) {
    std::optional<std::string_view> best;
    // An exclusive bound: a key of four bytes gets 2, so one edit is allowed, and one of six gets
    // 3, so two are. An empty key gets 0 and matches nothing.
    std::size_t bestDistance = std::min<std::size_t>(3, (key.size() + 1) / 2);
    for (const auto candidate : known) {
        if (const auto distance = editDistance(key, candidate); distance < bestDistance) {
            best = candidate;
            // Later candidates must be strictly closer, so the first listed wins a tie.
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

std::string quote(std::string_view text) {
    // Bytes that are not valid UTF-8 are replaced, since the default handler would throw in the
    // middle of reporting another error.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonNode JsonNode::operator[](std::string_view key) const {
    if (!value_) return {nullptr, this, key, 0};
    if (value_->kind != JsonValue::Kind::object) failExpecting("an object");
    // Keys and values alternate on the tape, so the step goes from a key to its value and then
    // past all that this value holds.
    const auto* member = value_ + 1;
    for (std::uint32_t index = 0; index < value_->size; ++index, member = (member + 1)->next()) {
        if (member->text() == key) return {member + 1, this, key, 0};
    }
    // The absent node keeps its parent and key, so that a later error can still name the missing
    // place.
    return {nullptr, this, key, 0};
}

void JsonNode::allowKeys(std::initializer_list<std::string_view> known) const {
    // Another kind of value passes here without complaint; looking up a member in it is what
    // fails.
    if (!value_ || value_->kind != JsonValue::Kind::object) return;
    // The first in the order of their bytes, whatever the order of the file.
    std::optional<std::string_view> unknown;
    const auto* member = value_ + 1;
    for (std::uint32_t index = 0; index < value_->size; ++index, member = (member + 1)->next()) {
        const auto key = member->text();
        if (key.starts_with("x-") || std::ranges::find(known, key) != known.end()) continue;
        if (!unknown || key < *unknown) unknown = key;
    }
    if (!unknown) return;
    const auto suggestion = closest(*unknown, known);
    fail("unknown key " + quote(*unknown) + (suggestion ? ", did you mean `" + std::string(*suggestion) + "`?" : ""));
}

std::string_view JsonNode::text() const {
    if (!value_ || value_->kind != JsonValue::Kind::text) failExpecting("a text");
    return value_->text();
}

std::optional<std::string> JsonNode::optionalText() const {
    return value_ ? std::optional(std::string(text())) : std::nullopt;
}

bool JsonNode::flag() const {
    if (value_ && value_->kind != JsonValue::Kind::boolean) failExpecting("true or false");
    return value_ && value_->flag;
}

double JsonNode::number(std::int32_t minimum, std::int32_t maximum) const {
    if (!value_ || value_->kind != JsonValue::Kind::number || value_->number < minimum || value_->number > maximum) {
        failExpecting("a number from " + std::to_string(minimum) + " to " + std::to_string(maximum));
    }
    return value_->number;
}

std::int32_t JsonNode::wholeNumber(std::int32_t minimum, std::int32_t maximum, std::int32_t whenAbsent) const {
    if (!value_) return whenAbsent;
    const double value = number(minimum, maximum);
    // Accepts 2.0 but not 2.5. The range check in `number` came first, so the cast below cannot
    // overflow.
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
    // A null data pointer, not an empty text, marks an element, so the key "" still counts as a
    // key. Element 2 of `steps` under the root gives "steps[2]", and its member `name` gives
    // "steps[2].name".
    if (!key_.data()) return above + '[' + std::to_string(index_) + ']';
    return above.empty() ? std::string(key_) : above + '.' + std::string(key_);
}

} // namespace tavlo
