#pragma once

#include "Platform/Observation/Source.h"

#include <concepts>

namespace platform {

/// A value that is read and written here but kept elsewhere. A body that calls `get` is built again when the value
/// changes; handing the binding on is not a read. It stays usable after its view has gone.
template <class T>
class Binding {
public:
    Binding(std::function<T()> getter, std::function<void(T)> setter)
        : access_(std::make_shared<const Access>(Access{std::move(getter), std::move(setter)})) {}

    /// Reads `value` and ignores writes.
    static Binding constant(T value) {
        return {[value = std::move(value)] { return value; }, [](const T&) {}};
    }

    /// A value of its own, shared by the copies of the binding. Writing an equal value changes nothing.
    static Binding variable(T initial) {
        struct Cell {
            T value;
            Source source{};
        };
        const auto cell = std::make_shared<Cell>(Cell{std::move(initial), {}});
        const auto getter = [cell] {
            cell->source.track();
            return cell->value;
        };
        const auto setter = [cell](T value) {
            if constexpr (std::equality_comparable<T>) {
                if (cell->value == value) return;
            }
            cell->value = std::move(value);
            cell->source.notify();
        };
        return {getter, setter};
    }

    T get() const { return access_->get(); }
    void set(T value) const { access_->set(std::move(value)); }

    void toggle() const
        requires std::same_as<T, bool>
    {
        set(!get());
    }

    /// A binding to one field of the value.
    template <class Field, std::same_as<T> Owner>
    Binding<Field> member(Field Owner::* field) const {
        const auto getter = [whole = *this, field] { return whole.get().*field; };
        const auto setter = [whole = *this, field](Field part) {
            auto value = whole.get();
            value.*field = std::move(part);
            whole.set(std::move(value));
        };
        return {getter, setter};
    }

    /// Whether they are the same binding, whatever their values.
    bool operator==(const Binding&) const = default;

private:
    struct Access {
        std::function<T()> get{};
        std::function<void(T)> set{};
    };

    std::shared_ptr<const Access> access_;
};

} // namespace platform
