#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace platform {

/// The identity of a view: a number, a text or an object. A new key is a new view.
class Key {
public:
    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    Key(T number)
        : value_(static_cast<std::int64_t>(number)) {}

    Key(std::string text)
        : value_(std::move(text)) {}

    Key(const char* text)
        : value_(std::string(text)) {}

    template <class T>
    Key(std::shared_ptr<T> object)
        : value_(std::shared_ptr<const void>(std::move(object))) {}

    bool operator==(const Key&) const = default;

    struct Hash {
        std::size_t operator()(const Key& key) const { return std::hash<Value>{}(key.value_); }
    };

private:
    using Value = std::variant<std::int64_t, std::string, std::shared_ptr<const void>>;

    Value value_;
};

} // namespace platform
