#pragma once

#include "tavlocore/Ref.h"

#include <functional>
#include <utility>

namespace tavlo {

/// A list of records that are made when it is first read, for those that a page may never show, such as the steps
/// of a long recipe. Its length is known without them. It reads as a `List`, and its copies share what is made.
template <class T>
class LazyList {
public:
    LazyList() = default;
    LazyList(List<T> records)
        : size_(records.size())
        , shared_(std::make_shared<Shared>(Shared{std::move(records), {}})) {}
    /// `make` gives `size` records. It may outlive whatever the list was made from, so it holds what it needs.
    LazyList(std::size_t size, std::function<List<T>()> make)
        : size_(size)
        , shared_(std::make_shared<Shared>(Shared{{}, std::move(make)})) {}

    const List<T>& list() const {
        static const List<T> none;
        if (!shared_) return none;
        if (shared_->make) shared_->records = std::exchange(shared_->make, {})();
        return shared_->records;
    }
    operator const List<T>&() const { return list(); }

    bool isMade() const { return !shared_ || !shared_->make; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Ref<T>& operator[](std::size_t index) const { return list()[index]; }
    auto begin() const { return list().begin(); }
    auto end() const { return list().end(); }

private:
    struct Shared {
        List<T> records;
        std::function<List<T>()> make;
    };

    std::size_t size_ = 0;
    std::shared_ptr<Shared> shared_;
};

} // namespace tavlo
