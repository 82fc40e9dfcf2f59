#include "TavloUIiOSSDK/Templates/MyBasket/ItemSelectorTemplates.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Templates/MyBasket/Internal/ItemSelectorProductRow.h"

namespace tavlo::ui {
namespace {

View opensDetails(const ItemSelectorProductRow& row, const std::function<void(const std::string&)>& onSeeItemDetails) {
    return row | onTapGesture([onSeeItemDetails, product = row.product] { callIfSet(onSeeItemDetails, product->id); });
}

} // namespace

View TavloItemSelectorSearch::content(const SearchParameters& params) const {
    const auto text = params.searchText.get();
    const auto placeholder = params.placeHolderText.value_or(Localization::itemSelector().search().localised());
    const auto row = HStack({.spacing = 8},
        tintedIcon(TavloIcons::search, TavloColor::grayText) | squareFrame(24),
        TextField(placeholder, params.searchText)
            | foregroundColor(text.empty() ? TavloColor::standardDarkText : TavloColor::grayText)
            | fullWidth(topLeading)
            | onChange(text, orNothing(params.onApply)));
    return row
        | padding(dimension().mPadding)
        | roundedOutline(TavloColor::border, dimension().mCornerRadius)
        | padding(dimension().mPadding);
}

View TavloItemSelectorTitle::content(const TitleParameters& params) const {
    const auto row = HStack({.spacing = 2},
        Text(capitalizingFirstLetter(params.title) + " :")
            | lirpFontStyle(fonts().bodyStyle)
            | foregroundColor(TavloColor::standardDarkText),
        ifPresent(params.subtitle, [](const std::string& subtitle) {
            return Text(subtitle) | lirpFontStyle(fonts().bodyBoldStyle) | foregroundColor(TavloColor::primary);
        }));
    return row
        | fullWidth()
        | frame({.height = 50})
        | background(TavloColor::lightBackground)
        | clipRounded(dimension().mCornerRadius)
        | padding(dimension().mPadding);
}

View TavloItemSelectorSelectedProduct::content(const ItemSelectorSelectedProductParameters& params) const {
    return opensDetails({.isSelected = true, .product = params.product}, params.onSeeItemDetails);
}

View TavloItemSelectorOptionProducts::content(const ItemSelectorOptionProductsParameters& params) const {
    return ForEach(params.products, std::identity(), [params](const Ref<TavlocoreItem>& product) {
        return opensDetails({.product = product, .onSelectProduct = params.onItemSelected}, params.onSeeItemDetails);
    });
}

View TavloItemSelectorNoResultsView::content(const ItemSelectorNoResultsParameters& params) const {
    return VStack(
        tavloIcon(TavloIcons::feelingBlue).resizable() | scaledToFit() | frame({.height = 200}),
        Text(params.title) | foregroundColor(TavloColor::primary) | lirpFontStyle(fonts().titleMediumStyle),
        ifPresent(params.subtitle, [](const std::string& subtitle) {
            return Text(subtitle) | foregroundColor(TavloColor::primaryText) | lirpFontStyle(fonts().subtitleStyle);
        }));
}

} // namespace tavlo::ui
