#pragma once

// The slots that many pages share.

#include "Platform/Graphics/Geometry.h"
#include "Platform/Observation/Binding.h"
#include "TavloiOSSDK/Kit/Slot.h"
#include "tavlocore/Export.h"

#include <optional>
#include <string>

namespace tavlo {

struct BaseButtonParameters {
    std::string buttonText{};
    /// Whether a button that toggles something is on.
    bool buttonPressed = false;
    Action onButtonAction{};
};
template <class T>
concept BaseButtonProtocol = Template<T, BaseButtonParameters>;
using TypeSafeBaseButton = Slot<BaseButtonParameters>;

struct TitleParameters {
    std::string title{};
    std::optional<std::string> subtitle{};
};
template <class T>
concept BaseTitleProtocol = Template<T, TitleParameters>;
using TypeSafeBaseTitle = Slot<TitleParameters>;

struct SearchParameters {
    Binding<std::string> searchText;
    /// Absent when the page leaves it to the template.
    std::optional<std::string> placeHolderText{};
    Action onApply{};
};
template <class T>
concept SearchProtocol = Template<T, SearchParameters>;
using TypeSafeSearch = Slot<SearchParameters>;

struct BaseEmptyParameters {
    /// Empty when the page offers no way on.
    Action onOptionalCallback{};
};
template <class T>
concept EmptyProtocol = Template<T, BaseEmptyParameters>;
using TypeSafeEmpty = Slot<BaseEmptyParameters>;

struct BaseErrorParameters {
    /// Empty when there is nothing to try again.
    Action onOptionalCallback{};
};
template <class T>
concept ErrorProtocol = Template<T, BaseErrorParameters>;
using TypeSafeError = Slot<BaseErrorParameters>;

struct BaseLoadingParameters {};
template <class T>
concept LoadingProtocol = Template<T, BaseLoadingParameters>;
using TypeSafeLoading = Slot<BaseLoadingParameters>;

struct RecipeCardLoadingParameters {
    /// Of the card that the placeholder stands for.
    Size recipeCardDimensions{};
};
template <class T>
concept RecipeCardLoadingProtocol = Template<T, RecipeCardLoadingParameters>;
using TypeSafeRecipeCardLoading = Slot<RecipeCardLoadingParameters>;

struct BaseBackgroundParameters {};
template <class T>
concept BackgroundProtocol = Template<T, BaseBackgroundParameters>;

/// Takes all the space that its page offers, with the template's content in the middle.
class TypeSafeBackground : private Slot<BaseBackgroundParameters> {
public:
    using Slot::Slot;

    TAVLO_API View content(BaseBackgroundParameters params) const;
};

} // namespace tavlo
