#pragma once

#include "tavlocore/Internal/HeapAhead.h"

#include <bit>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavlo {

/// Rows in the order of the file, found by id in constant time. A row never moves.
template <class Row>
class Table {
public:
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    ~Table() = default;

    /// Null when the id is taken.
    Row* add(std::string id) {
        if (find(id)) return nullptr;
        auto& row = rows_.emplace_back(Row{.id = std::move(id)});
        place(row);
        return &row;
    }

    /// Room for `count` rows, which the caller makes in place, on any thread, before it names them in turn or the
    /// table goes.
    Row* addUnmade(std::size_t count) {
        all_.reserve(all_.size() + count);
        reserveIndex(all_.size() + count);
        return blocks_.emplace_back(count).rows;
    }

    /// Puts a made row of `addUnmade` in the index. False when its id is taken.
    bool name(Row& row) {
        if (find(row.id)) return false;
        place(row);
        return true;
    }

    /// Null when unknown.
    const Row* find(std::string_view id) const {
        if (slots_.empty()) return nullptr;
        const auto mask = slots_.size() - 1;
        for (auto slot = std::hash<std::string_view>()(id) & mask; slots_[slot]; slot = (slot + 1) & mask) {
            if (slots_[slot]->id == id) return slots_[slot];
        }
        return nullptr;
    }

    const std::vector<const Row*>& all() const { return all_; }

private:
    /// Rows of one allocation.
    struct Block {
        explicit Block(std::size_t count)
            : count(count)
            , rows(std::allocator<Row>().allocate(count)) {
            preferLargePages(rows, count * sizeof(Row));
        }
        Block(Block&& other) noexcept
            : count(std::exchange(other.count, 0))
            , rows(std::exchange(other.rows, nullptr)) {}
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        Block& operator=(Block&&) = delete;
        ~Block() {
            if (!rows) return;
            std::destroy_n(rows, count);
            std::allocator<Row>().deallocate(rows, count);
        }

        std::size_t count;
        Row* rows;
    };

    void place(const Row& row) {
        reserveIndex(all_.size() + 1);
        insert(row);
        all_.push_back(&row);
    }

    /// Open addressing, at most half full.
    void reserveIndex(std::size_t count) {
        if (count * 2 <= slots_.size()) return;
        auto rows = std::exchange(slots_, std::vector<const Row*>(std::bit_ceil(std::max<std::size_t>(count * 2, 16))));
        for (const auto* row : rows) {
            if (row) insert(*row);
        }
    }

    void insert(const Row& row) {
        const auto mask = slots_.size() - 1;
        auto slot = std::hash<std::string_view>()(row.id) & mask;
        while (slots_[slot]) slot = (slot + 1) & mask;
        slots_[slot] = &row;
    }

    std::deque<Row> rows_;
    std::vector<Block> blocks_;
    std::vector<const Row*> all_;
    std::vector<const Row*> slots_;
};

} // namespace tavlo
