#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace tavlo {

/// A record of the core: immutable, shared, and null when absent.
template <class T>
using Ref = std::shared_ptr<const T>;

template <class T>
using List = std::vector<Ref<T>>;

template <class T>
Ref<T> makeRef(T record) {
    return std::make_shared<const T>(std::move(record));
}

/// The records that another record refers to.
template <class T>
struct Relation {
    List<T> data{};
};

} // namespace tavlo
