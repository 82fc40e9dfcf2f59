#pragma once

#include "Platform/Observation/Source.h"

#include <cstdint>
#include <utility>

namespace tavlo {

/// A part of the session: read through `->`, and changed only in ways that tell the models that follow it.
template <class T>
class Observed {
public:
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

    const platform::Source& changes() const { return changes_; }
    /// Grows with every change, so that what was worked out from the value can tell that it is out of date.
    std::uint64_t stamp() const { return stamp_; }

    template <class Change>
    void change(Change&& apply) {
        std::forward<Change>(apply)(value_);
        notify();
    }

    /// Tells nobody when the value is the same.
    void set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        notify();
    }

private:
    friend class Session;

    void notify() {
        ++stamp_;
        changes_.notify();
    }

    T value_;
    std::uint64_t stamp_ = 0;
    platform::Source changes_;
};

} // namespace tavlo
