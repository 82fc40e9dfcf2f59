#include "Platform/Views/ForEach.h"

#include "Platform/Tree/Internal/Primitive.h"

#include <unordered_map>

namespace platform {
namespace {

class ListElement final : public PrimitiveElement<ForEach> {
public:
    using PrimitiveElement::PrimitiveElement;

    void collectBoxes(Boxes& boxes) const override {
        for (const auto& row : rows_) row.child.collectBoxes(boxes);
    }

private:
    struct Row {
        Key key;
        Child child;
    };

    void refresh() override {
        const auto& list = props();
        matchRows(list);
        for (std::size_t index = 0; index < rows_.size(); ++index) rows_[index].child.show(*this, list.row(index));
    }

    /// Gives each key of `list` the row that had it, or a new one.
    void matchRows(const ForEach& list) {
        std::size_t unchanged = 0;
        while (unchanged < std::min(list.size(), rows_.size()) && rows_[unchanged].key == list.key(unchanged))
            ++unchanged;

        // For each key, the first of its rows comes last.
        std::unordered_map<Key, std::vector<Child>, Key::Hash> loose;
        for (; rows_.size() > unchanged; rows_.pop_back()) {
            loose[rows_.back().key].push_back(std::move(rows_.back().child));
        }

        for (auto index = unchanged; index < list.size(); ++index) {
            auto& row = rows_.emplace_back(Row{list.key(index), {}});
            if (const auto found = loose.find(row.key); found != loose.end() && !found->second.empty()) {
                row.child = std::move(found->second.back());
                found->second.pop_back();
            }
        }
    }

    std::vector<Row> rows_;
};

} // namespace

ForEach::ForEach(std::size_t count, std::function<View(std::size_t)> row)
    : items_(
          std::make_shared<const Items>(Items{count, [](std::size_t index) { return Key(index); }, std::move(row)})) {}

View ForEach::row(std::size_t index) const {
    // A body of its own, so that what the row reads rebuilds the row alone.
    struct Row {
        std::shared_ptr<const Items> items;
        std::size_t index;

        View body() const { return items->row(index); }
    };
    return Row{items_, index};
}

View ForEach::body() const {
    return makeView<ListElement>(*this);
}

} // namespace platform
