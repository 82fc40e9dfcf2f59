#pragma once

#include "tavlocore/ViewModel.h"

namespace tavlo {

struct TavlocoreRecipeLikeContractState {
    TavlocoreBasicUiState<bool> isLiked{};

    bool operator==(const TavlocoreRecipeLikeContractState&) const = default;
};

/// Whether the shopper likes one recipe. It stays current even when disposed.
class TAVLO_API TavlocoreLikeButtonViewModel : public ContractViewModel<TavlocoreRecipeLikeContractState> {
public:
    static constexpr std::string_view kind = "LikeButton";

    explicit TavlocoreLikeButtonViewModel(std::string recipeId);
    ~TavlocoreLikeButtonViewModel() override;

    void toggleLike();

private:
    void publish() override;
    void publishFailure() override;

    std::string recipeId_;
};

/// All factories share one model a recipe, for as long as somebody holds it.
class TAVLO_API TavlocoreLikeButtonViewModelFactory {
public:
    /// Its calls are recorded as those of the like models.
    static constexpr std::string_view kind = TavlocoreLikeButtonViewModel::kind;

    std::shared_ptr<TavlocoreLikeButtonViewModel> instantiateKey(const std::string& recipeId) const;
    /// The next `instantiateKey` makes a new model. The old one goes on working for those who hold it.
    void abolishInstanceKey(const std::string& recipeId) const;
};

} // namespace tavlo
