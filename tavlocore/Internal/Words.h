#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavlo {

/// What the shopper searches for, whatever its case, accents and order.
class Words {
public:
    explicit Words(std::string_view typed);

    bool empty() const { return words_.empty(); }
    /// Whether every text that holds these words holds `earlier` too: each earlier word is a part of one of these.
    bool narrow(const Words& earlier) const;
    /// Whether a folded text holds every word, also as a part of a longer one.
    bool areIn(std::string_view searchText) const;

    /// The first `limit` of the rows whose search text holds the words and that `isWanted`.
    template <class Row, class Wanted>
    std::vector<const Row*> find(const std::vector<const Row*>& rows, std::size_t limit, Wanted isWanted) const {
        std::vector<const Row*> found;
        for (auto row = rows.begin(); row != rows.end() && found.size() < limit; ++row) {
            if (isWanted(**row) && areIn((*row)->searchText)) found.push_back(*row);
        }
        return found;
    }

private:
    std::vector<std::string> words_;
};

} // namespace tavlo
