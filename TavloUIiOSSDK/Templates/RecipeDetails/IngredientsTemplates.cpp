/*
 * Ingredients are laid out as a heading with their count above a three-column grid, whose cells
 * are made on demand from an index into the list. Each cell scales its quantity from the recipe's
 * guests to the current ones. Two separate views draw the tab's title and a one-line ingredient,
 * and share nothing with the grid but the kit's styles.
 */
#include "TavloUIiOSSDK/Templates/RecipeDetails/IngredientsTemplates.h"

#include "TavloUIiOSSDK/Kit/Kit.h"
#include "TavloiOSSDK/Kit/Quantities.h"

namespace tavlo::ui {
namespace {

/// Rows of cells that share the width equally. Only the rows in or near sight are built.
struct GridStack {
    std::size_t rows = 0;
    std::size_t columns = 0;
    std::function<View(std::size_t row, std::size_t column)> content;

    View body() const {
        // The members are copied into the closure, not reached through `this`, because lazy rows
        // may be built after this value is gone.
        const auto line = [columns = columns, content = content](std::size_t row) {
            // Every cell asks for the full width, which makes the stack divide it equally. A
            // filler must do so too, or the last row would have wider cells.
            const ForEach cells(columns, [=](std::size_t column) { return content(row, column) | fullWidth(); });
            return HStack({.alignment = top}, cells);
        };
        return when(rows > 0, [&] { return LazyVStack({.alignment = leading}, ForEach(rows, line)); });
    }
};

struct IngrediantCard {
    std::optional<Url> imageURL;
    std::string title;
    std::string quantity;

    View body() const {
        const auto column = VStack(
            picture() | background(Circle().stroke(tavloColor(TavloColor::lightBackground))),
            caption(title, fonts().subtitleStyle),
            caption(quantity, fonts().bodyStyle) | fullWidth());
        // Top alignment keeps the pictures of a row level when one title wraps onto more lines
        // than its neighbours.
        return column | fullWidth(top);
    }

    View picture() const {
        // Picture and pan icon pass through the same inset, so both occupy 56 points and captions
        // start at the same height. The padding lies inside that frame and leaves 40 for the
        // picture.
        const auto inset = [](View view) { return std::move(view) | padding(8) | squareFrame(56); };
        const auto download = [&](const Url& url) {
            // `inset` is captured by copy because this closure runs when the image arrives, after
            // `picture` has returned.
            return AsyncImage(url, [inset](const Image& image) { return inset(image.resizable()); });
        };
        return ifPresent(imageURL, download, [&] {
            return inset(tintedIcon(TavloIcons::pan, TavloColor::darkestGray, 24));
        });
    }

    static View caption(const std::string& text, const LirpFontStyle& style) {
        return Text(text)
            | lirpFontStyle(style)
            | multilineTextAlignment(center)
            | foregroundColor(TavloColor::standardDarkText);
    }
};

/// Beyond the last ingredient, a filler that keeps the columns of the last row in line.
View cell(const RecipeDetailsIngredientsParameters& params, std::size_t index) {
    if (index >= params.ingredients.size()) return Color::clear;
    const auto attributes = attributesOf(params.ingredients[index]);
    // An absent amount becomes an empty caption below, so the card keeps its three parts.
    const auto amount =
        scaledQuantityText(attributes.quantity, attributes.unit, params.currentGuests, params.recipeGuests);
    return IngrediantCard{
        .imageURL = Url::parse(attributes.pictureUrl.value_or("")),
        .title = attributes.name.value_or(""),
        .quantity = amount.value_or(""),
    };
}

} // namespace

View TavloRecipeDetailsIngredientsView::content(const RecipeDetailsIngredientsParameters& params) const {
    constexpr std::size_t columns = 3;
    const auto count = params.ingredients.size();
    const GridStack grid{
        .rows = (count + columns - 1) / columns,
        .columns = columns,
        .content = [params](std::size_t row, std::size_t column) { return cell(params, row * columns + column); },
    };
    return VStack({.alignment = leading},
        Text(countedText(&TavlocoreRecipeI18N::numberOfIngredientsNumberOfIngredients, count))
            | lirpFontStyle(fonts().titleStyle)
            | padding(),
        grid);
}

View TavloRecipeDetailsNumberOfIngredientsTitleView::content(const TitleParameters& params) const {
    const auto title = Text(params.title)
        | lirpFontStyle(fonts().titleBigStyle)
        | foregroundColor(TavloColor::standardDarkText);
    return HStack(title, Spacer()) | padding(dimension().mPadding) | fullWidth();
}

View TavloRecipeDetailsIngredientRow::body() const {
    const auto label = [](const std::string& text, const LirpFontStyle& style) {
        return Text(text)
            | lirpFontStyle(style)
            | foregroundColor(TavloColor::darkestGray)
            | padding(dimension().mPadding);
    };
    return HStack(
        label(capitalizingFirstLetter(ingredientName), fonts().bodyBigStyle),
        Spacer(),
        label(quantity, fonts().titleSmallStyle));
}

} // namespace tavlo::ui
