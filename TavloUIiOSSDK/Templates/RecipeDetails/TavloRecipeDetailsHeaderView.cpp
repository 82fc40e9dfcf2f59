/*
 * Draws the top of the recipe page: a picture with controls laid over it, then the title, then a
 * line of tags that scrolls sideways. The view holds no state of its own. Taps on the close and
 * guest controls go out through the callbacks in the parameters, and a new guest number shows once
 * the page draws again with it. The picture area is held to one fixed height, so the title doesn't
 * move when a download ends.
 */
#include "TavloUIiOSSDK/Templates/RecipeDetails/TavloRecipeDetailsHeaderView.h"

#include "TavloUIiOSSDK/Kit/Internal/HeartButton.h"
#include "TavloUIiOSSDK/Kit/Kit.h"

namespace tavlo::ui {
namespace {

constexpr double imageHeight = TavloRecipeDetailsHeaderView::imageHeight;

// The icon of a pan stands in when the address gives no URL to load. A downloaded image is scaled
// until it covers the frame, which can leave it larger than the frame, so the clip has to come
// last to cut off the overflow.
View picture(const std::optional<std::string>& mediaURL) {
    const auto filling = [](const Image& image) {
        return image.resizable()
            | scaledToFill()
            | frame({.minWidth = 0, .maxWidth = infinity})
            | frame({.height = imageHeight})
            | clipped();
    };
    const auto download = [&](const Url& url) { return AsyncImage(url, filling); };
    return ifPresent(Url::parse(mediaURL.value_or("")), download, tavloIcon(TavloIcons::pan));
}

View closeButton(Action onClosed) {
    return Button(std::move(onClosed), tavloIcon(TavloIcons::caret).asTemplate() | rotationEffect(degrees(180)))
        | squareFrame(40)
        | foregroundColor(TavloColor::primary)
        | background(Color::white)
        | clipShape(Circle())
        | padding();
}

/// It only asks for another number, and leaves it to the page to show it.
struct RecipeDetailsGuestCount {
    std::int64_t currentGuests = 0;
    std::function<void(std::int64_t)> updateGuest;

    // Each button is built with the number it will ask for: at 4 guests they ask for 3 and 5. The
    // lower one stops at 1, so at 1 guest it asks for 1 again.
    View body() const {
        const auto pill = HStack(
            stepButton(TavloIcons::minus, std::max<std::int64_t>(currentGuests - 1, 1)),
            Text(std::to_string(currentGuests))
                | lirpFontStyle(fonts().bodyBoldStyle)
                | frame({.minWidth = 10})
                | foregroundColor(TavloColor::darkestGray),
            tintedIcon(TavloIcons::user, TavloColor::darkestGray),
            stepButton(TavloIcons::plus, currentGuests + 1));
        return HStack(Spacer(), pill | padding(8) | background(Capsule().fill(Color::white)) | padding(16));
    }

    View stepButton(TavloIcons icon, std::int64_t guests) const {
        // The callback and the number are copied into the action, not reached through `this`,
        // because a tap comes long after this short-lived value is gone.
        return Button([updateGuest = updateGuest, guests] { callIfSet(updateGuest, guests); },
            tintedIcon(icon, TavloColor::primaryText));
    }
};

// The controls are the content and the picture is their background, so the size of an image has no
// say in where the buttons sit. The spacer between them pushes the guest control to the bottom
// edge. The meal planner gets no guest control.
View pictureBlock(const RecipeDetailsHeaderParameters& params) {
    const auto controls = VStack({.alignment = leading, .spacing = 0},
        HStack(closeButton(params.onRecipeDetailsClosed), Spacer(), heartButton(params.recipeId) | padding(16)),
        Spacer(),
        when(!params.isForMealPlanner, RecipeDetailsGuestCount{params.currentGuests, params.onUpdateGuests}));
    return controls
        | background(picture(params.mediaURL) | frame({.height = imageHeight}), top)
        | fullWidth()
        | frame({.height = imageHeight});
}

// A built-in icon wins over a URL when a tag has both. A tag with neither gets an empty view, and
// its capsule holds just the text.
View tagPicture(const RecipeDetailTags& tag) {
    if (tag.tavloIcon) return tintedIcon(*tag.tavloIcon, TavloColor::standardDarkText, 20);
    if (!tag.iconUrl) return EmptyView();
    return AsyncImage(tag.iconUrl, [](const Image& image) {
        return image.resizable() | scaledToFill() | squareFrame(20) | clipped();
    });
}

View tagCapsule(const RecipeDetailTags& tag) {
    const auto row = HStack(
        tagPicture(tag),
        Text(tag.text)
            | lirpFontStyle(fonts().bodyBoldStyle)
            | foregroundColor(TavloColor::standardDarkText)
            | lineLimit(1));
    return row
        | padding({.top = 8, .leading = 12, .bottom = 8, .trailing = 12})
        | background(Capsule().fill(tavloColor(TavloColor::lightBackground)));
}

} // namespace

View TavloRecipeDetailsHeaderView::content(const RecipeDetailsHeaderParameters& params) const {
    return VStack({.alignment = leading, .spacing = 0},
        pictureBlock(params),
        Text(params.title)
            | lirpFontStyle(fonts().titleStyle)
            | padding(Edge::bottom, dimension().sPadding)
            | padding()
            | fullWidth(leading),
        TavloRecipeDetailsTagsView{params.tags});
}

View TavloRecipeDetailsTagsView::body() const {
    // Keyed by their text: an id is new at each drawing, and would have the pictures blink and load again.
    const ForEach capsules(tags, &RecipeDetailTags::text, tagCapsule);
    return ScrollView({.axes = Axes::horizontal, .showsIndicators = false},
        HStack(capsules) | fullWidth() | padding(dimension().lPadding));
}

} // namespace tavlo::ui
