/*
 * Builds a search bar from an outlined field and an optional round button that applies the search.
 * All parts work on one text binding: typing and the clear button write to it, while the outline's
 * colour, the presence of the clear button and the state of the apply button are derived from it.
 */
#include "TavloUIiOSSDK/Kit/TavloGeneralSearch.h"

#include "Platform/Foundation/Unicode.h"
#include "Platform/Views/TextField.h"
#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

constexpr double fieldHeight = 45;
constexpr std::size_t shortestSearch = 4;

View clearButton(const Binding<std::string>& searchText) {
    const auto cross = Image::system("xmark").resizable()
        | squareFrame(10)
        | foregroundColor(TavloColor::standardDarkText);
    return Button([searchText] { searchText.set(""); }, cross) | padding(Edge::horizontal, dimension().mPadding);
}

View fieldBox(const Binding<std::string>& searchText) {
    const bool isEmpty = searchText.get().empty();
    const auto row = HStack({.spacing = dimension().mlPadding},
        tintedIcon(TavloIcons::search, TavloColor::standardDarkText) | squareFrame(24),
        TextField(Localization::catalog().searchTitle().localised(), searchText)
            | frame({.height = fieldHeight})
            | foregroundColor(TavloColor::standardDarkText),
        when(!isEmpty, [&] { return clearButton(searchText); }));
    return row
        | padding(Edge::horizontal, dimension().mlPadding)
        | frame({.height = fieldHeight})
        | roundedOutline(isEmpty ? TavloColor::border : TavloColor::primary, dimension().sCornerRadius, 2);
}

View applyButton(const SearchParameters& params) {
    // Three characters leave the button darkened and disabled, and four enable it. The text is
    // passed on untrimmed.
    const bool isTooShort = characterCount(params.searchText.get()) < shortestSearch;
    const auto label = tintedIcon(TavloIcons::search, TavloColor::white)
        | padding(10)
        | background(TavloColor::primary)
        | clipShape(Circle())
        | shadow({.radius = 2});
    // Darkening changes only the look and disabling is what stops the tap, so both must take the
    // same flag.
    return Button(params.onApply, label) | darkenView(isTooShort) | disabled(isTooShort);
}

} // namespace

View TavloGeneralSearch::content(const SearchParameters& params) const {
    const auto bar = HStack({.spacing = dimension().mlPadding},
        fieldBox(params.searchText),
        when(hasButton, [&] { return applyButton(params); }));
    return bar | padding(dimension().mlPadding);
}

} // namespace tavlo::ui
