#pragma once

#include "Platform/Observation/ObservableObject.h"
#include "tavlocore/ViewModel.h"

namespace tavlo {

/// Turns the streams of a core view model into fields that views can observe. Its subscriptions end with it.
class TAVLO_API BridgeModel : public platform::ObservableObject {
protected:
    template <class T>
    using Published = platform::Published<T>;

    ~BridgeModel() = default;

    /// Hands each value of `flow`, absent or not, to `apply`.
    template <class T, std::invocable<const std::optional<T>&> Apply>
    void mirror(const Flow<T>& flow, Apply apply) {
        subscriptions_.push_back(TavlocoreViewModel::collectFlow(flow, std::move(apply)));
    }

    /// Hands each value of `flow` to `receive`, a member function of the model: `mirror<Model>(flow, &Model::receive)`.
    /// The subscription ends with the model, so the model is never reached after it.
    template <class Model, class T>
    void mirror(const Flow<T>& flow, void (Model::*receive)(const std::optional<T>&)) {
        static_assert(std::derived_from<Model, BridgeModel>);
        mirror(flow, [model = static_cast<Model*>(this), receive](const std::optional<T>& value) {
            (model->*receive)(value);
        });
    }

    /// Writes each value of `flow` to `field`, and `fallback` for an absent one.
    template <class T, class Field>
    void mirror(const Flow<T>& flow, Published<Field>& field, std::type_identity_t<Field> fallback = {}) {
        mirror(flow, [&field, fallback](const std::optional<T>& value) { field = value ? Field(*value) : fallback; });
    }

    /// Writes each state of `flow` to `state`. While its UI state `source` succeeds, the data goes to `field`, which
    /// otherwise keeps its value.
    template <class State, class T, class Field>
    void mirror(const Flow<State>& flow, Published<std::optional<State>>& state,
        TavlocoreBasicUiState<T> State::* source, Field& field) {
        mirror(flow, [&state, source, &field](const std::optional<State>& value) {
            state = value;
            if (value) takeData((*value).*source, field);
        });
    }

    /// Writes the data of a success to `field`. Any other state, and a success without data, leave it as it is.
    template <class T, class Field>
    static void takeData(const TavlocoreBasicUiState<T>& source, Field& field) {
        if (const auto data = successData(source)) field = *data;
    }

private:
    std::vector<platform::Cancellable> subscriptions_;
};

} // namespace tavlo
