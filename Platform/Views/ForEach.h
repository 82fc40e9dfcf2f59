#pragma once

#include "Platform/Tree/Key.h"
#include "Platform/Tree/View.h"

namespace platform {

/// One view for each item of a list. Rows are built later, from a copy of the list, so `row` captures by value.
/// A row keeps its state while it keeps its key; equal keys are told apart by their order.
class PLATFORM_API ForEach {
public:
    /// `key` is a function or a member of an item, or `std::identity()` for the item itself.
    template <class Item, class KeyOf, class RowOf>
    ForEach(std::vector<Item> items, KeyOf key, RowOf row) {
        const auto list = std::make_shared<const std::vector<Item>>(std::move(items));
        items_ = std::make_shared<const Items>(Items{
            list->size(),
            [list, key = std::move(key)](std::size_t index) { return Key(std::invoke(key, (*list)[index])); },
            [list, row = std::move(row)](std::size_t index) { return View(row((*list)[index])); },
        });
    }

    /// The rows 0 to `count` - 1, keyed by their index.
    ForEach(std::size_t count, std::function<View(std::size_t)> row);

    std::size_t size() const { return items_->count; }
    Key key(std::size_t index) const { return items_->key(index); }
    View row(std::size_t index) const;

    View body() const;

    bool operator==(const ForEach&) const = default;

private:
    struct Items {
        std::size_t count{};
        std::function<Key(std::size_t)> key{};
        std::function<View(std::size_t)> row{};
    };

    std::shared_ptr<const Items> items_;
};

} // namespace platform
