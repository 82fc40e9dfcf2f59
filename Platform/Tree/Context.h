#pragma once

#include "Platform/Observation/ObservableObject.h"

#include <any>

namespace platform {

/// What a view keeps from one build of its body to the next.
/// State is told apart by the order of the calls, so a body asks for all of it first, and unconditionally.
class Context {
public:
    /// View state. `initial` counts only when the view newly takes its place.
    template <class T>
    Binding<T> state(T initial) {
        return kept([&] { return Binding<T>::variable(std::move(initial)); });
    }

    /// A model that is made once, lives as long as the view keeps its place, and is observed.
    template <std::invocable Maker>
    auto stateObject(const Maker& maker) {
        return observe(kept(maker));
    }

    template <class Model, class... Arguments>
    std::shared_ptr<Model> stateObject(const Arguments&... arguments) {
        return stateObject([&] { return std::make_shared<Model>(arguments...); });
    }

    /// The body is built again whenever `model` announces a change.
    template <std::derived_from<ObservableObject> Model>
    std::shared_ptr<Model> observe(std::shared_ptr<Model> model) const {
        if (model) model->trackChanges();
        return model;
    }

private:
    friend class CompositeElement;

    template <class Maker>
    std::invoke_result_t<Maker> kept(const Maker& maker) {
        using T = std::invoke_result_t<Maker>;
        const auto index = next_++;
        if (index == slots_.size()) slots_.emplace_back();
        if (const auto* value = std::any_cast<T>(&slots_[index])) return *value;
        auto value = maker();
        slots_[index] = value;
        return value;
    }

    std::vector<std::any> slots_;
    std::size_t next_ = 0;
};

} // namespace platform
