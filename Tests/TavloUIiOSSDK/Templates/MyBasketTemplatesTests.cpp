/*
 * Draws the basket's templates: footer, page swapper, meal and product cards, item selector, tags,
 * store band and transfer views. The tests ask what is shown for missing or extreme values, which
 * part of a view answers a tap, and whether each action is reported once and in order. Views are
 * shown one after another in the fixture's host, and their actions write to one script, which
 * takeCalls reads and empties.
 */
#include "TavloUIiOSSDK/Templates/MyBasket/BasketTagTemplates.h"
#include "TavloUIiOSSDK/Templates/MyBasket/ItemSelectorTemplates.h"
#include "TavloUIiOSSDK/Templates/MyBasket/MyBasketTemplates.h"
#include "TavloUIiOSSDK/Templates/MyBasket/MyMealsTemplates.h"
#include "TavloUIiOSSDK/Templates/MyBasket/TavloMyMealRecipeCard.h"
#include "TavloUIiOSSDK/Templates/MyBasket/TavloMyProductsProductCard.h"
#include "TavloUIiOSSDK/Templates/MyBasket/TavloStoreLocatorButton.h"
#include "TavloUIiOSSDK/Templates/MyBasket/TransferBasketViews.h"
#include "Tests/Support/KitTest.h"

namespace tavlo::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BasketTemplatesTest : public KitTest {
protected:
    // Taps the middle of whatever the query finds, even if it is disabled or takes no taps, which
    // lets a test check that nothing is noted.
    void tapWhere(const Query& query) { host.tapAt(host.frame(query).center()); }

    OffscreenHost host;
};

TEST_F(BasketTemplatesTest, TheOrderButtonWaitsForABasketThatCanBeOrdered) {
    using enum TavlocoreComponentUiState;
    // The price is hidden while idle or loading. The order goes through only for error, success
    // and locked; an empty basket shows its price but does not submit.
    for (const auto status : {idle, loading, empty, error, success, locked}) {
        SCOPED_TRACE(int(status));
        host.show(TavloMyBasketFooter().content({12.5, 70, status, noting("submitOrder")}));
        EXPECT_EQ(host.shows(currencyFormatted(12.5)), status != idle && status != loading);
        tapWhere("Passer Commande");
        EXPECT_EQ(script.takeCalls().size(), status == error || status == success || status == locked ? 1U : 0U);
    }

    // With a price of 0 and no action the footer draws nothing but keeps its height of 70. Centred
    // on y = 422 it reaches 35 points down, so the blue behind it is found at 34 and not at 36.
    host.show(TavloMyBasketFooter().content({0, 70, success, {}}) | background(Color::blue));
    EXPECT_THAT(host.texts(), IsEmpty());
    EXPECT_EQ(host.pixel({5, 422 + 34}), Color::blue);
    EXPECT_NE(host.pixel({5, 422 + 36}), Color::blue);
}

TEST_F(BasketTemplatesTest, TheSwappersHighlightFollowsTheSelection) {
    const auto selection = Binding<SelectedMyBasketPage>::variable(SelectedMyBasketPage::recipes);
    host.show(TypeSafeMyBasketSwapper(TavloMyBasketSwapper()).content({selection}));
    const auto isLit = [&](double x) { return host.pixel({x, 422}) == tavloColor(TavloColor::white); };
    // The probes lie in pairs around the outer edges of the two halves: the highlight starts
    // between 17 and 22 for recipes and ends between 368 and 372 for products. The extra
    // parentheses are needed because the preprocessor would split the macro's argument at the
    // commas inside the braces.
    EXPECT_THAT((std::array{isLit(17), isLit(22), isLit(368), isLit(372)}), ElementsAre(false, true, false, false));

    host.tap("Products");
    EXPECT_EQ(selection.get(), SelectedMyBasketPage::products);
    EXPECT_THAT((std::array{isLit(17), isLit(22), isLit(368), isLit(372)}), ElementsAre(false, false, true, false));
}

TEST_F(BasketTemplatesTest, AMealCardOpensItsRecipeEverywhereButOnTheBin) {
    const auto picture = addHostPicture("soup", "#00FF00");
    MyMealRecipeCardParameters params{
        .recipeCardDimensions = {0, 190},
        .recipe = makeRef(TavlocoreRecipe{"soup", TavlocoreRecipeAttributes{"Soup", picture.string()}}),
        .numberOfGuests = 4,
        .recipePrice = 10,
        .numberOfProductsInRecipe = 1,
        .onDeleteRecipe = noting("delete"),
        .onShowRecipeDetails = noting("show"),
    };
    host.show(TavloMyMealRecipeCard().content(params));
    EXPECT_EQ(host.frame(imageContaining("soup")).size, (Size{170, 170}));
    // The price per guest is shown, 10 for 4 guests giving 2.50. These three taps and the one on
    // the products link each open the recipe, and the bin adds only its own note.
    for (const auto& query : {imageContaining("soup"), Query("1 product"), Query(currencyFormatted(2.5))})
        host.tap(query);
    host.tap(Localization::myMeals().seeProducts().localised());
    host.tap(imageNamed("tavloTrash"));
    EXPECT_THAT(script.takeCalls(), ElementsAre("show(soup)", "show(soup)", "show(soup)", "show(soup)", "delete"));

    const auto badge = host.frame("4");
    // A recipe with nothing but an id has no picture. The guest badge must stay at the same
    // height, so the picture's place is kept.
    params.recipe = makeRef(TavlocoreRecipe{"no picture"});
    host.show(TavloMyMealRecipeCard().content(params));
    EXPECT_NEAR(host.frame("4").minY(), badge.minY(), 0.01);

    // No guests must not lead to a division by zero: the price per guest shows as 0. While the
    // meal is being deleted the bin is gone, so it cannot be tapped twice.
    params.numberOfGuests = 0;
    params.isDeleting = true;
    host.show(TavloMyMealRecipeCard().content(params));
    EXPECT_TRUE(host.shows(currencyFormatted(0)));
    EXPECT_FALSE(host.shows(imageNamed("tavloTrash")));
}

TEST_F(BasketTemplatesTest, OptionalPiecesShowOnlyWhenTheyHaveSomethingToSay) {
    // Neither a price per unit nor a number of sharing recipes is set, so the unit "kg" alone
    // brings up no " / " text.
    MyProductsProductCardParameters row{.data = {.name = "Leeks", .capacity = "1 kg", .productUnit = "kg"}};
    host.show(TavloMyProductsProductCard().content(row));
    EXPECT_FALSE(host.shows("Replace") || host.shows(textContaining(" / ")));
    row.data.pricePerUnitOfMeasurement = 2.4;
    row.data.numberOfRecipesSharingThisIngredient = 1;
    host.show(TavloMyProductsProductCard().content(row));
    EXPECT_TRUE(host.shows("Replace") && host.shows(currencyFormatted(2.4) + " / kg"));

    host.show(TavloMyMealsEmpty().content({}));
    EXPECT_THAT(host.texts(), ElementsAre("There is no meal in your basket yet"));
    host.show(TavloMyMealsTitle().content({"Meals", "unused"}));
    EXPECT_THAT(host.texts(), ElementsAre("Meals"));
    // The first letter is raised even though it is not ASCII, and an empty name below leaves just
    // the colon.
    host.show(TavloItemSelectorTitle().content({"épinards frais"}));
    EXPECT_THAT(host.texts(), ElementsAre("Épinards frais :"));
    host.show(TavloItemSelectorTitle().content({"", ""}));
    EXPECT_THAT(host.texts(), ElementsAre(" :"));
    host.show(TavloItemSelectorNoResultsView().content({"Nothing", "Try again", true, {}}));
    EXPECT_THAT(host.texts(), ElementsAre("Nothing", "Try again"));
    host.show(TavloBasketTagItemLoading().content({}));
    EXPECT_THAT(host.texts(), IsEmpty());
}

TEST_F(BasketTemplatesTest, TheSearchBarAppliesEveryChangeOfItsText) {
    const auto text = Binding<std::string>::variable("");
    // Notes the text as it stands when the action runs, which shows that the binding is updated
    // before the action is called.
    const auto apply = [&] { script.note(text.get()); };
    host.show(TypeSafeSearch(TavloItemSelectorSearch()).content({text, std::nullopt, apply}));
    host.tap("Search");
    host.type("ab");
    host.press(KeyCode::backspace);
    host.press(KeyCode::backspace);
    // One call for each key, with no minimum length: even the emptied text is applied.
    EXPECT_THAT(script.takeCalls(), ElementsAre("a", "ab", "a", ""));
}

TEST_F(BasketTemplatesTest, AProductsButtonChoosesItAndTheRestOfItsRowShowsIt) {
    // A unit price of 0 is set on purpose, next to a product that has no attributes at all.
    const TavlocoreItemAttributes leeks{.name = "Leeks", .capacityVolume = "1", .capacityUnit = "kg", .unitPrice = 0};
    const auto choose = [&](const Ref<TavlocoreItem>& product) { script.note("choose " + product->id); };
    host.show(VStack(
        TavloItemSelectorSelectedProduct().content({makeRef(TavlocoreItem{"bare"}), noting("see")}),
        TavloItemSelectorOptionProducts().content({{makeRef(TavlocoreItem{"leeks", leeks})}, choose, noting("see")})));
    // Just one text in the two rows holds a euro sign.
    EXPECT_EQ(host.count(textContaining("€")), 1U);
    for (const auto& query : {Query("Selected"), imageNamed("tavloPan"), Query("Select"), Query("1 kg")})
        tapWhere(query);
    // The first two taps, on "Selected" and on the pan, leave a single note between them. "Select"
    // chooses the product without also showing it, and a tap on its capacity shows it.
    EXPECT_THAT(script.takeCalls(), ElementsAre("see(bare)", "choose leeks", "see(leeks)"));
}

TEST_F(BasketTemplatesTest, ATagCutsALongTitleAndTheStoreBandAnswersToItsEdges) {
    // A scroll view offers unlimited room along its axis, so the tag has to limit itself: to 130
    // points in width and to a single line in height.
    for (const auto axes : {Axes::horizontal, Axes::vertical}) {
        host.show(ScrollView({.axes = axes}, TavloBasketTagItem().content({std::string(80, 'm')})));
        const auto title = host.frame(textContaining("mmm")).size;
        EXPECT_LE(title.width, 130);
        EXPECT_LE(title.height, 20);
    }

    host.show(TavloStoreLocatorButton().content({"Riverside", false, noting("change")}));
    EXPECT_EQ(host.frame("Riverside").minX(), 16);
    // The name starts at 16, so this tap falls on the padding before it.
    host.tapAt({2, 422});
    EXPECT_THAT(script.takeCalls(), ElementsAre("change"));
}

TEST_F(BasketTemplatesTest, TheRetailersNameIsNeverTakenForAFormat) {
    // The name is put in place of {} or of a lone %s and is not read again, so its own %s and %n
    // stay as they are. A text with several format signs, as in the last row, is shown unchanged
    // without the name.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"To {}.", "100% %s %n Café", "To 100% %s %n Café."},
        {"To {}.", "%s & 5%%", "To %s & 5%%."},
        {"To %s.", "100% %s %n Café", "To 100% %s %n Café."},
        {"To %s.", "", "To ."},
        {"To %s, %s and %n.", "Shop", "To %s, %s and %n."},
    };
    for (const auto& [text, name, expected] : cases) {
        script.setText("basket.basketTranserToRetailerName", text);
        host.show(ZStack(
            TransferBasketAbortOrContinueView().content({.retailerName = name}),
            TransferBasketLoadingView().content({.retailerName = name})));
        // Both transfer views are stacked and show the same sentence, hence two.
        EXPECT_EQ(host.count(expected), 2U) << expected;
    }
}

TEST_F(BasketTemplatesTest, TheTransferViewsShieldWhatLiesBehindAndReportEachChoice) {
    // A page that notes its taps lies beneath each view. No "page" appears in the final list, so
    // neither view lets the tap at {100, 100} through.
    const auto page = Color::white | onTapGesture(noting("page"));
    host.show(ZStack(page, TransferBasketAbortOrContinueView().content({"Shop", noting("continue"), noting("abort")})));
    host.tapAt({100, 100});
    host.tap("Cancel the transfer");
    host.tap("Continue to checkout");
    host.show(ZStack(page, TransferBasketLoadingView().content({"Shop", noting("action")})));
    host.tapAt({100, 100});
    host.tap("Ok");
    EXPECT_THAT(script.takeCalls(), ElementsAre("abort", "continue", "action"));
}

} // namespace
} // namespace tavlo::ui
