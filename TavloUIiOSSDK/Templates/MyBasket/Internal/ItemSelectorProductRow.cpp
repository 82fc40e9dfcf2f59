#include "TavloUIiOSSDK/Templates/MyBasket/Internal/ItemSelectorProductRow.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloUIiOSSDK/Kit/ProductCapsules.h"

namespace tavlo::ui {
namespace {

View picture(const TavlocoreItemAttributes& item) {
    const auto square = squareFrame(90);
    const auto download = [&](const Url& url) {
        return AsyncImage(url, [](const Image& image) { return image.resizable() | scaledToFill(); })
            | square
            | clipped();
    };
    return ifPresent(Url::parse(item.image.value_or("")), download, tavloIcon(TavloIcons::pan) | square);
}

View description(const TavlocoreItemAttributes& item) {
    const auto column = VStack({.alignment = leading},
        Text(item.brand.value_or("")) | lirpFontStyle(fonts().bodySmallBoldStyle) | padding(Edge::bottom, 8),
        Text(item.name) | lirpFontStyle(fonts().bodySmallBoldStyle),
        IngredientUnitBubble{item.capacityVolume.value_or("") + ' ' + item.capacityUnit.value_or("")},
        Spacer());
    return column | padding(16);
}

View price(const TavlocoreItemAttributes& item) {
    if (!item.unitPrice) return EmptyView();
    return Text(currencyFormatted(*item.unitPrice))
        | foregroundColor(TavloColor::primaryText)
        | lirpFontStyle(fonts().titleStyle);
}

View buttonLabel(bool isSelected) {
    const auto& texts = Localization::itemSelector();
    return Text((isSelected ? texts.inBasket() : texts.select()).localised())
        | lirpFontStyle(fonts().bodyMediumBoldStyle)
        | padding(Edge::horizontal, 20)
        | padding(Edge::vertical, 9)
        | foregroundColor(isSelected ? TavloColor::grayText : TavloColor::white)
        | background(isSelected ? TavloColor::lightBackground : TavloColor::primary)
        | clipRounded(dimension().buttonCornerRadius);
}

} // namespace

View ItemSelectorProductRow::body() const {
    const auto item = product->attributes.value_or(TavlocoreItemAttributes());
    const auto select = [onSelect = onSelectProduct, product = product] { callIfSet(onSelect, product); };
    const auto block = VStack(
        HStack(picture(item), description(item), Spacer()),
        HStack(price(item), Spacer(), Button(select, buttonLabel(isSelected))));
    return VStack({.spacing = 0},
        block
            | padding(Edge::horizontal | Edge::bottom, dimension().lPadding)
            | background(isSelected ? tavloColor(TavloColor::itemSelectedBackground) : Color::clear),
        Divider());
}

} // namespace tavlo::ui
