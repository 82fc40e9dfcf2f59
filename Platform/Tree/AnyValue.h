/*
 * Hides a value's type in std::any and keeps beside it a comparison instantiated for that type.
 */
#pragma once

#include <any>
#include <concepts>

namespace platform {

/// A value of any type that can be compared.
class AnyValue {
public:
    template <class T>
        requires(!std::same_as<T, AnyValue>)
    explicit AnyValue(T value)
        : value_(std::move(value))
        , equals_([](const std::any& mine, const std::any& other) {
            // Null when the other holds another type, so an int 1 does not equal a double 1.0.
            const auto* theirs = std::any_cast<T>(&other);
            return theirs && *theirs == *std::any_cast<T>(&mine);
        }) {}

    bool equals(const AnyValue& other) const { return equals_(value_, other.value_); }

private:
    std::any value_;
    bool (*equals_)(const std::any&, const std::any&);
};

} // namespace platform
