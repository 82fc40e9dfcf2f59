/*
 * Tests the recipe card, the like button, the price and the recipe carousel, each drawn offscreen
 * against scripted core models. A shared fixture finds a component's model by type, publishes a
 * state to it and flushes, after which texts, frames, pixels or spy records show the result. Many
 * checks are about timing and order: when a component asks the core for data, when it starts and
 * stops listening, and whether the core hears of a tap before the host. Covering a view and
 * uncovering it stands for leaving the screen and coming back.
 */
#include "TavloUIiOSSDK/Parameters/RecipeCard/PriceParameters.h"
#include "TavloUIiOSSDK/Parameters/RecipeCard/RecipeCarouselParameters.h"
#include "TavloiOSSDK/RecipeCard/CatalogRecipeCard.h"
#include "TavloiOSSDK/RecipeCard/LikeButton.h"
#include "Tests/Support/KitTest.h"
#include "Tests/Support/Spy.h"
#include "tavlocore/ViewModels/LikeButtonViewModel.h"
#include "tavlocore/ViewModels/RecipeCarouselViewModel.h"
#include "tavlocore/ViewModels/RecipePricingViewModel.h"
#include "tavlocore/ViewModels/RecipeViewModel.h"

namespace tavlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Without attributes the recipe has neither guests nor a price, which is how the tests reach the
// card's fallbacks.
Ref<TavlocoreRecipe> recipeOf(std::string id, std::optional<TavlocoreRecipeAttributes> attributes = std::nullopt) {
    return makeRef(TavlocoreRecipe{.id = std::move(id), .attributes = std::move(attributes)});
}

class ScriptedComponent : public KitTest {
protected:
    ScriptedComponent() { script.silenceAll(); }

    template <class Model, class State>
    void publish(State state) {
        script.model<Model>().uiState.send(std::move(state));
        host.flush();
    }

    void leaveAndComeBack(const View& view) {
        host.show(view | covered(true));
        host.show(view | covered(false));
    }

    OffscreenHost host;
    Spy<CatalogRecipeCardParameters> face{"card"};
    Spy<RecipeCardLoadingParameters> skeleton{"skeleton"};
    SpyBaseViews baseViews;
};

class RecipeCardTest : public ScriptedComponent {
protected:
    void answer(TavlocoreBasicUiState<TavlocoreRecipe> state, bool isInCart = false) {
        publish<TavlocoreRecipeViewModel>(TavlocoreRecipeContractState{.recipeState = state, .isInCart = isInCart});
    }

    CatalogRecipeCard card{
        .recipeId = "soup",
        .numberOfGuests = 9,
        .recipeCardDimensions = {180, 260},
        .cardTemplate = face,
        .loadingTemplate = skeleton,
        .onShowRecipeDetails = noting("details"),
        .onCallToAction = noting("add"),
    };
};

TEST_F(RecipeCardTest, FetchesByIdOnlyUntilItHasItsRecipe) {
    // Only a recipe is given, so the id to fetch by has to come from the recipe itself.
    card.recipeId.reset();
    card.recipe = recipeOf("soup");
    const View view = card;
    host.show(view | covered(false));
    EXPECT_THAT(script.takeCalls(), ElementsAre("Recipe.registerListeners", "Recipe.FetchRecipeFromId(soup)"));

    // An error leaves the card without a recipe, so coming back fetches again. After the success
    // below, coming back only registers the listeners.
    answer(TavlocoreBasicUiStateError{});
    leaveAndComeBack(view);
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("Recipe.dispose", "Recipe.registerListeners", "Recipe.FetchRecipeFromId(soup)"));

    const auto fetched = recipeOf("soup");
    answer(successWith(fetched));
    leaveAndComeBack(view);
    EXPECT_THAT(script.takeCalls(), ElementsAre("Recipe.dispose", "Recipe.registerListeners"));
    EXPECT_EQ(face.last().recipe, fetched);
}

TEST_F(RecipeCardTest, FetchesByCriteriaAtEveryAppearance) {
    card.recipeId.reset();
    card.criteria = {.words = "soup"};
    const View view = card;
    host.show(view | covered(false));
    // A success does not end the fetching here, unlike with an id: the criteria are sent again on
    // the return.
    answer(successWith(recipeOf("soup")));
    script.takeCalls();
    leaveAndComeBack(view);
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("Recipe.dispose", "Recipe.registerListeners", "Recipe.FetchRecipeFromCriteria"));
}

TEST_F(RecipeCardTest, ShowsItsSkeletonOnlyWhileItWaits) {
    host.show(card);
    EXPECT_THAT(host.texts(), ElementsAre("skeleton"));
    EXPECT_EQ(skeleton.last().recipeCardDimensions, (Size{180, 260}));
    host.advance(Seconds(5));
    EXPECT_THAT(host.texts(), IsEmpty());
    answer(TavlocoreBasicUiStateLoading{});
    EXPECT_THAT(host.texts(), ElementsAre("skeleton"));

    script.takeCalls();
    const TavlocoreBasicUiState<TavlocoreRecipe> blankStates[] = {TavlocoreBasicUiStateIdle{},
        TavlocoreBasicUiStateEmpty{}, TavlocoreBasicUiStateError{}, TavlocoreBasicUiStateSuccess<TavlocoreRecipe>{}};
    for (const auto& state : blankStates) {
        answer(state);
        // Two seconds is longer than the one an impression takes, so the empty call list at the
        // end also shows that a blank card reports none.
        host.advance(Seconds(2));
        EXPECT_THAT(host.texts(), IsEmpty()) << state.index();
    }
    EXPECT_THAT(script.takeCalls(), IsEmpty());
}

TEST_F(RecipeCardTest, TakesPriceAndGuestsFromTheBasketThenTheRecipeThenItsFallbacks) {
    const auto shown = [&] {
        return std::tuple(face.last().recipePrice, face.last().numberOfGuests, face.last().isCurrentlyInBasket);
    };
    host.show(card);
    answer(successWith(recipeOf("soup")));
    // With neither basket nor attributes the card falls back to 12 and 4. The recipe's 6 guests
    // replace the 4 but leave the price at 12; in the basket, 2 guests win over those 6, and the
    // price shown is 3.5, not 21.
    EXPECT_EQ(shown(), std::tuple(12, 4, false));
    answer(successWith(recipeOf("soup", {{.numberOfGuests = 6}})));
    EXPECT_EQ(shown(), std::tuple(12, 6, false));

    script.model<TavlocoreRecipeViewModel>().guestsInBasket.send(2);
    answer(successWith(recipeOf("soup", {{.numberOfGuests = 6, .price = {{21, 3.5}}}})), true);
    EXPECT_EQ(shown(), std::tuple(3.5, 2, true));
}

TEST_F(RecipeCardTest, TellsTheCoreOfATapBeforeItsOwner) {
    host.show(card);
    answer(successWith(recipeOf("soup")));
    script.takeCalls();
    face.last().onShowRecipeDetails("a");
    face.last().onAddToBasket("b");
    EXPECT_THAT(script.takeCalls(), ElementsAre("Recipe.GoToDetail", "details(a)", "Recipe.GoToDetail", "add(b)"));

    // Without an owner's action the tap still reaches the core. Showing the changed card in the
    // same place also adds no calls of its own, since the model is kept.
    card.onCallToAction = nullptr;
    host.show(card);
    face.last().onAddToBasket("b");
    EXPECT_THAT(script.takeCalls(), ElementsAre("Recipe.GoToDetail"));
}

TEST_F(RecipeCardTest, ReportsOneImpressionForEachFullSecondOnScreen) {
    const auto impressionsAfter = [&](double seconds) {
        host.advance(Seconds(seconds));
        const auto calls = script.takeCalls();
        return std::count(calls.begin(), calls.end(), "Recipe.sendAnalyticsImpression");
    };
    const View view = card;
    host.show(view | covered(false));
    EXPECT_EQ(impressionsAfter(2), 0) << "while it loads";
    answer(successWith(recipeOf("soup")));
    // 0.6 seconds, then 0.9 after coming back: 1.5 in all, yet no impression, because each
    // appearance starts its wait from zero.
    EXPECT_EQ(impressionsAfter(0.6), 0);
    leaveAndComeBack(view);
    EXPECT_EQ(impressionsAfter(0.9), 0) << "the first wait was cut short";
    // This redraw falls 0.9 seconds into the wait. Another 0.2 makes 1.1, so the impression is
    // due; had the redraw restarted the wait, only 0.2 would have passed.
    answer(successWith(recipeOf("soup")), true);
    EXPECT_EQ(impressionsAfter(0.2), 1) << "a redraw does not restart the wait";
    EXPECT_EQ(impressionsAfter(5), 0);

    leaveAndComeBack(view);
    host.show({});
    EXPECT_EQ(impressionsAfter(2), 0);
}

class LikeButtonTest : public ScriptedComponent {
protected:
    static View button(std::string recipeId, std::optional<Color> iconColor = std::nullopt) {
        return LikeButton{{
            .recipeId = std::move(recipeId),
            .likedIcon = tavloIcon(TavloIcons::heartFilled),
            .unlikedIcon = tavloIcon(TavloIcons::heart),
            .iconSize = {26, 26},
            .backgroundSize = {40, 40},
            .iconColor = iconColor,
            .backgroundColor = Color::black,
            .backgroundShape = Circle(),
        }};
    }

    void answer(TavlocoreBasicUiState<bool> state) {
        publish<TavlocoreLikeButtonViewModel>(TavlocoreRecipeLikeContractState{std::move(state)});
    }
};

TEST_F(LikeButtonTest, TogglesOnlyOnceTheCoreHasAnsweredAndFollowsTheCore) {
    host.show(button("soup", Color::blue));
    const auto middle = host.frame(imageNamed("tavloHeart")).center();
    // A tap before the first answer must do nothing, so toggleLike is absent from the list.
    host.tapAt(middle);
    EXPECT_THAT(script.takeCalls(), ElementsAre("LikeButton.instantiateKey(soup)", "LikeButton.registerListeners"));

    answer(successWith(false));
    host.tapAt(middle);
    EXPECT_THAT(script.takeCalls(), ElementsAre("LikeButton.toggleLike"));
    // The tap alone does not fill the heart; the icon changes when the core answers true.
    EXPECT_THAT(host.imageNames(), ElementsAre("tavloHeart"));
    answer(successWith(true));
    EXPECT_THAT(host.imageNames(), ElementsAre("tavloHeartFilled"));
    EXPECT_EQ(host.pixel(middle), Color::blue);
    // 17 points to the side is past the icon, whose half width is 13, and inside the background,
    // whose half width is 20. It therefore shows the background's black, and white once the error
    // below removes the button.
    EXPECT_EQ(host.pixel(middle + Point{17, 0}), Color::black);

    answer(TavlocoreBasicUiStateError{});
    EXPECT_EQ(host.pixel(middle + Point{17, 0}), Color::white);
}

TEST_F(LikeButtonTest, KeepsItsModelUntilItIsGivenAnotherRecipe) {
    host.show(button("soup"));
    script.takeCalls();
    host.show(button("soup"));
    EXPECT_THAT(script.takeCalls(), IsEmpty());
    host.show(button("stew"));
    // The new recipe's model is made before the old one is disposed and its key given up, and
    // listening begins last.
    EXPECT_THAT(script.takeCalls(),
        ElementsAre("LikeButton.instantiateKey(stew)", "LikeButton.dispose", "LikeButton.abolishInstanceKey(soup)",
            "LikeButton.registerListeners"));
}

class PriceTest : public ScriptedComponent {
protected:
    void answer(TavlocoreBasicUiState<TavlocoreRecipePricing> state) {
        publish<TavlocoreRecipePricingViewModel>(TavlocorePricingContractState{std::move(state)});
    }
};

TEST_F(PriceTest, NamesItsRecipeAtOnceAndHandsAHostsTemplateThePrice) {
    struct Receipt {
        View content(double price, std::int64_t guests, const std::string& currency) const {
            return Text(std::to_string(int(price)) + currency + std::to_string(guests));
        }
    };
    const ui::PriceParameters params(
        {.priceSuccess = Receipt(), .empty = baseViews.empty, .loading = baseViews.loading});
    // The constructor already names the recipe to the core, before anything is shown. The core
    // gets guests clamped to 32 bits, while the template gets all five billion.
    const Price price(params, "soup", 5'000'000'000);
    EXPECT_THAT(script.takeCalls(), ElementsAre("RecipePricing.setRecipeRecipeId(soup, 2147483647)"));

    host.show(price);
    EXPECT_THAT(host.texts(), ElementsAre("loading"));
    answer(successWith(TavlocoreRecipePricing{.price = 12, .pricePerServe = 3}));
    EXPECT_THAT(host.texts(), ElementsAre("12EUR5000000000"));
    // A success without a pricing counts as a price of 0, not as empty.
    answer(TavlocoreBasicUiStateSuccess<TavlocoreRecipePricing>{});
    EXPECT_THAT(host.texts(), ElementsAre("0EUR5000000000"));
    answer(TavlocoreBasicUiStateEmpty{});
    EXPECT_THAT(host.texts(), ElementsAre("empty"));
    host.show({});
    EXPECT_THAT(script.takeCalls(), ElementsAre("RecipePricing.registerListeners", "RecipePricing.dispose"));
}

TEST_F(PriceTest, TheReadyMadeTemplateShowsTheWholeOrOneShare) {
    for (const auto& [perPerson, amount] : {std::pair(false, 12.0), std::pair(true, 3.0)}) {
        const ui::PriceViewOptions options{
            .pricePerPerson = perPerson, .empty = baseViews.empty, .loading = baseViews.loading};
        host.show(Price(ui::PriceParameters(options), "soup", 4));
        // No pricePerServe is sent, so the share has to be worked out: 12 divided by 4 guests is
        // 3.
        answer(successWith(TavlocoreRecipePricing{.price = 12}));
        EXPECT_THAT(host.texts(), ElementsAre(currencyFormatted(amount)));
    }
}

class RecipeCarouselTest : public ScriptedComponent {
protected:
    /// Its name, in the corner of all the space that it is given.
    struct Box {
        View content(const RecipeCardLoadingParameters& params) const {
            // Pinning the text to the top leading corner makes its frame's origin the card's
            // origin, which the layout test measures.
            return Text("box") | fullSize(topLeading) | fixedFrame(params.recipeCardDimensions);
        }
    };

    View carousel(RecipeCarousel::Subject subject,
        RecipesCarouselGridConfig grid = {2, {8, 4}, {150, 200}, false, true}) {
        const auto params = share<ui::RecipeCarouselParameters>(
            RecipeCarouselActions{noting("details"), noting("add")},
            ui::RecipeCarouselViewOptions{.recipeCard = face, .recipeCardLoading = Box()});
        return RecipeCarousel(params, baseViews, grid, 10, std::move(subject));
    }

    void answer(TavlocoreBasicUiState<List<TavlocoreRecipe>> state) {
        publish<TavlocoreRecipeCarouselViewModel>(TavlocoreRecipeCarouselContractState{std::move(state)});
    }

    void suggest(int count) {
        List<TavlocoreRecipe> recipes;
        for (int index = 0; index < count; ++index) recipes.push_back(recipeOf(std::to_string(index)));
        answer(successWith(recipes));
    }

    // Each card in the carousel makes calls to its own recipe model; these are left out here.
    auto calls() { return script.takeCallsTo<TavlocoreRecipeCarouselViewModel>(); }
};

TEST_F(RecipeCarouselTest, AsksBeforeItStartsAndOnlyWhileItHasNoSuggestions) {
    const auto view = carousel("leek");
    host.show(view | covered(false));
    EXPECT_THAT(calls(),
        ElementsAre("RecipeCarousel.GetRecipeSuggestionsFromId(leek, 10)", "RecipeCarousel.registerListeners"));
    EXPECT_THAT(host.texts(), ElementsAre("background", "loading"));
    answer(TavlocoreBasicUiStateEmpty{});
    EXPECT_THAT(host.texts(), ElementsAre("background", "empty"));
    // A success with an empty list is not the empty state: no empty view, just the background.
    suggest(0);
    EXPECT_THAT(host.texts(), ElementsAre("background"));
    suggest(1);
    leaveAndComeBack(view);
    EXPECT_THAT(calls(), ElementsAre("RecipeCarousel.dispose", "RecipeCarousel.registerListeners"));
}

TEST_F(RecipeCarouselTest, ANewValueInTheSamePlaceAsksAgain) {
    host.show(carousel("leek"));
    calls();
    // Same place, different subject: the carousel stops listening, asks for the new subject, and
    // starts again.
    host.show(carousel(TavlocoreSuggestionsCriteria{.words = "soup"}));
    EXPECT_THAT(calls(),
        ElementsAre("RecipeCarousel.dispose", "RecipeCarousel.GetRecipeSuggestionsFromCriteria(10)",
            "RecipeCarousel.registerListeners"));
}

TEST_F(RecipeCarouselTest, BuildsOnlyTheCardsNearbyAndPassesTheirTapsOn) {
    host.show(carousel("leek"));
    suggest(500);
    const auto place = [&](std::size_t index) { return host.frame(Query("box").nth(index)).origin; };
    EXPECT_EQ(place(0).x, 8);
    // Cards fill a column of 2 before the next begins. Spacing counts on both sides of a card, so
    // a step down is 200 + 2 × 4 = 208 and a step across is 150 + 2 × 8 = 166.
    EXPECT_EQ(place(1) - place(0), (Point{0, 208}));
    EXPECT_EQ(place(2) - place(0), (Point{166, 0}));
    EXPECT_LT(script.models<TavlocoreRecipeViewModel>().size(), 20);

    publish<TavlocoreRecipeViewModel>(TavlocoreRecipeContractState{.recipeState = successWith(recipeOf("0"))});
    face.last().onShowRecipeDetails("0");
    face.last().onAddToBasket("0");
    // With no model type named, only the host's callbacks are listed, so the cards' core calls do
    // not appear.
    EXPECT_THAT(script.takeCallsTo<>(), ElementsAre("details(0)", "add(0)"));
}

TEST_F(RecipeCarouselTest, FillsTheScreenInWholePointsAndSurvivesOddGrids) {
    Screen::main().size.width = 390.7;
    host.show(carousel("leek", {1, {16.9, 0}, {150, 200}, true, true}));
    suggest(1);
    publish<TavlocoreRecipeViewModel>(TavlocoreRecipeContractState{.recipeState = successWith(recipeOf("0"))});
    // The screen's width replaces the grid's 150: 390.7 less the spacing of 16.9 is 373.8, and the
    // card gets 374 whole points. The height stays 200.
    EXPECT_EQ(face.last().recipeCardDimensions, (Size{374, 200}));

    // Zero or negative rows with infinite spacing must draw no cards and still leave the page
    // standing.
    for (const std::int64_t rows : {0, -1}) {
        host.show(carousel("leek", {rows, {infinity, 0}, {150, 200}, true, true}));
        suggest(3);
        EXPECT_THAT(host.texts(), ElementsAre("background"));
    }
}

} // namespace
} // namespace tavlo
