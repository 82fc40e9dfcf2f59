#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tavlo {

/// The model of `previous` with this id, so that its row keeps its identity, or else a new one.
template <class Model, class... Arguments>
std::shared_ptr<Model> keptOrNew(
    const std::vector<std::shared_ptr<Model>>& previous, const std::string& id, Arguments&&... arguments) {
    const auto kept = std::ranges::find_if(previous, [&](const auto& model) { return model->id == id; });
    return kept == previous.end() ? std::make_shared<Model>(id, std::forward<Arguments>(arguments)...) : *kept;
}

} // namespace tavlo
