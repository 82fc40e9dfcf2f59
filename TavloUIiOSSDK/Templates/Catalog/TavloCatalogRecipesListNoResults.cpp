/*
 * Fills an empty recipe list with a picture and a message on the primary colour. `content` chooses
 * between the favourites message with its button and the search message, according to the catalog
 * content. Texts are white to stand out from that background, while the button reverses the two
 * colours.
 */
#include "TavloUIiOSSDK/Templates/Catalog/TavloCatalogRecipesListNoResults.h"

#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

View headline(const View& text, const LirpFontStyle& style) {
    return text | lirpFontStyle(style) | multilineTextAlignment(center) | foregroundColor(TavloColor::white);
}

View redirectButton(const Action& action) {
    const auto label = Text(Localization::catalog().browseRecipes().localised())
        | lirpFontStyle(fonts().bodyBigBoldStyle)
        | foregroundColor(TavloColor::primary);
    return Button(action, label, tavloIcon(TavloIcons::caret))
        | padding(Edge::vertical, 10)
        | padding(Edge::horizontal, 20)
        | background(Capsule().fill(Color::white))
        | overlay(Capsule().stroke(Color::white));
}

View noFavorites(const Action& onRedirect) {
    return Group(
        headline(Text(Localization::catalog().preferencesNoResult().localised()), fonts().titleBigStyle),
        redirectButton(onRedirect));
}

View noMatch(const std::string& searchText) {
    const auto& texts = Localization::catalog();
    // An empty search text means that the filters alone left no recipe. Otherwise the text is
    // quoted on a second line, so a search for soup ends with "soup".
    const auto message = searchText.empty()
        ? Text(texts.noRecipeFoundFilter().localised())
        : LocalizedText("%@ \n\"%@\"", {texts.noRecipeFound().localised(), searchText});
    return Group(
        headline(message, fonts().titleStyle),
        Text(texts.tryAnotherSearch().localised())
            | lirpFontStyle(fonts().bodyBigStyle)
            | foregroundColor(TavloColor::white));
}

} // namespace

View TavloCatalogRecipesListNoResults::content(const CatalogRecipesListNoResultsParameters& params) const {
    // Any content other than the favourites gets the search or filter message, without a button.
    const bool isFavorites = params.catalogContent == TavlocoreCatalogContent::favorite;
    const auto panel = VStack({.spacing = 32},
        tavloIcon(TavloIcons::feelingBlue),
        when(isFavorites, noFavorites(params.onNoResultsRedirect), noMatch(params.searchText)));
    // The padding comes before the background, so the colour also covers the margin.
    return panel | fullSize() | padding(dimension().mPadding) | background(TavloColor::primary);
}

} // namespace tavlo::ui
