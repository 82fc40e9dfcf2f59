#pragma once

#include "tavlocore/Ref.h"

#include <concepts>
#include <optional>
#include <variant>

namespace tavlo {

enum class TavlocoreComponentUiState { idle, loading, empty, error, success, locked };

struct TavlocoreBasicUiStateLoading {
    bool operator==(const TavlocoreBasicUiStateLoading&) const = default;
};

struct TavlocoreBasicUiStateIdle {
    bool operator==(const TavlocoreBasicUiStateIdle&) const = default;
};

struct TavlocoreBasicUiStateEmpty {
    bool operator==(const TavlocoreBasicUiStateEmpty&) const = default;
};

struct TavlocoreBasicUiStateError {
    bool operator==(const TavlocoreBasicUiStateError&) const = default;
};

template <class T>
struct TavlocoreBasicUiStateSuccess {
    /// Shared, so that a state is cheap to copy whatever it carries. May be absent.
    Ref<T> data{};

    bool operator==(const TavlocoreBasicUiStateSuccess& other) const {
        if constexpr (std::equality_comparable<T>) {
            if (data != other.data && data && other.data) return *data == *other.data;
        }
        return data == other.data;
    }
};

/// Starts as loading.
template <class T>
using TavlocoreBasicUiState = std::variant<TavlocoreBasicUiStateLoading, TavlocoreBasicUiStateIdle,
    TavlocoreBasicUiStateEmpty, TavlocoreBasicUiStateError, TavlocoreBasicUiStateSuccess<T>>;

template <class T>
TavlocoreBasicUiStateSuccess<T> successWith(T data) {
    return {makeRef(std::move(data))};
}

template <class T>
TavlocoreBasicUiStateSuccess<T> successWith(Ref<T> record) {
    return {std::move(record)};
}

template <class T>
TavlocoreBasicUiState<std::vector<T>> successOrEmpty(std::vector<T> list) {
    if (list.empty()) return TavlocoreBasicUiStateEmpty{};
    return successWith(std::move(list));
}

template <class T>
TavlocoreBasicUiState<T> successOrEmpty(Ref<T> record) {
    if (!record) return TavlocoreBasicUiStateEmpty{};
    return successWith(std::move(record));
}

/// Null for any other state.
template <class T>
const TavlocoreBasicUiStateSuccess<T>* asSuccess(const TavlocoreBasicUiState<T>& state) {
    return std::get_if<TavlocoreBasicUiStateSuccess<T>>(&state);
}

/// Null for any other state, and for a success that carries nothing.
template <class T>
Ref<T> successData(const TavlocoreBasicUiState<T>& state) {
    const auto* success = asSuccess(state);
    return success ? success->data : nullptr;
}

/// One field of a contract state that may not have arrived: `fieldOf(state, &TavlocorePricingContractState::price)`.
template <class State, class Field>
std::optional<Field> fieldOf(const std::optional<State>& state, Field State::* field) {
    return state ? std::optional<Field>((*state).*field) : std::nullopt;
}

} // namespace tavlo
