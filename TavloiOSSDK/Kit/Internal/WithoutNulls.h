#pragma once

#include <memory>
#include <vector>

namespace tavlo {

/// The elements of a list of the core's that have something to draw.
template <class T>
std::vector<std::shared_ptr<T>> withoutNulls(std::vector<std::shared_ptr<T>> list) {
    std::erase(list, nullptr);
    return list;
}

} // namespace tavlo
