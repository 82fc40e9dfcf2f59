/*
 * Splits a folded search into words and looks for them as parts of a text, so word order and word
 * boundaries don't matter.
 */
#include "tavlocore/Internal/Words.h"

#include "Platform/Foundation/Unicode.h"

#include <algorithm>
#include <sstream>

namespace tavlo {

Words::Words(std::string_view typed) {
    if (typed.empty()) return;
    std::istringstream stream(platform::folded(typed));
    for (std::string word; stream >> word;) words_.push_back(word);
}

bool Words::areIn(std::string_view searchText) const {
    return std::ranges::all_of(words_, [&](const auto& word) { return searchText.find(word) != std::string::npos; });
}

// Going from "tom" to "tomato" narrows, but not the reverse; an empty earlier search is narrowed
// by any other.
bool Words::narrow(const Words& earlier) const {
    return std::ranges::all_of(earlier.words_, [this](const auto& word) {
        return std::ranges::any_of(words_, [&](const auto& longer) { return longer.find(word) != std::string::npos; });
    });
}

} // namespace tavlo
