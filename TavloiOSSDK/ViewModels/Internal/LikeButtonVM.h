#pragma once

#include "TavloiOSSDK/ViewModels/BridgeModel.h"
#include "tavlocore/ViewModels/LikeButtonViewModel.h"

namespace tavlo {

class LikeButtonVM final : public BridgeModel {
public:
    const std::shared_ptr<TavlocoreLikeButtonViewModel> instance;
    Published<bool> isLiked{this};
    Published<std::optional<TavlocoreRecipeLikeContractState>> state{this};
    /// Also the key of `instance` in the core's factory.
    const std::string recipeId;

    explicit LikeButtonVM(const std::string& id);
};

} // namespace tavlo
