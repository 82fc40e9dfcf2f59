#pragma once

#include "Platform/Foundation/Cancellable.h"
#include "Platform/Observation/Binding.h"

namespace platform {

/// A model that views can observe.
class PLATFORM_API ObservableObject {
public:
    ObservableObject() = default;
    ObservableObject(const ObservableObject&) = delete;
    ObservableObject& operator=(const ObservableObject&) = delete;

    /// Announces a change. Published fields do so by themselves.
    void objectWillChange() const { changes_.notify(); }

    /// Calls `action` at each announcement, for as long as the handle is kept.
    [[nodiscard]] Cancellable subscribe(Action action) const {
        auto listener = std::make_shared<const Action>(std::move(action));
        changes_.add(listener);
        return Cancellable([listener]() mutable { listener.reset(); });
    }

    /// Makes the body that is being built depend on this model.
    void trackChanges() const { changes_.track(); }

protected:
    ~ObservableObject() = default;

private:
    Source changes_;
};

/// A field whose model announces every write, also of an equal value: `Published<int64_t> guests{this, 4};`
template <class T>
class Published {
public:
    explicit Published(const ObservableObject* owner, T initial = {})
        : owner_(owner)
        , value_(std::move(initial)) {}
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

    Published& operator=(T value) {
        owner_->objectWillChange();
        value_ = std::move(value);
        return *this;
    }

    const T& get() const { return value_; }

private:
    const ObservableObject* owner_;
    T value_;
};

/// A two-way binding to a published field. It keeps the model alive.
template <class Model, class Owner, class T>
Binding<T> binding(std::shared_ptr<Model> model, Published<T> Owner::* field) {
    const auto getter = [model, field] {
        model->trackChanges();
        return ((*model).*field).get();
    };
    return {getter, [model, field](T value) { (*model).*field = std::move(value); }};
}

} // namespace platform
