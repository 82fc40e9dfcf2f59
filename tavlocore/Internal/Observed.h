#pragma once

#include "Platform/Observation/Source.h"

#include <utility>

namespace tavlo {

/// A part of the session: read through `->`, and changed only in ways that tell the models that follow it.
template <class T>
class Observed {
public:
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

    const platform::Source& changes() const { return changes_; }

    template <class Change>
    void change(Change&& apply) {
        std::forward<Change>(apply)(value_);
        changes_.notify();
    }

    /// Tells nobody when the value is the same.
    void set(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        changes_.notify();
    }

private:
    friend class Session;

    T value_;
    platform::Source changes_;
};

} // namespace tavlo
