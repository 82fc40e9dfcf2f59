/*
 * Draws the recipe detail page in an offscreen host with spies for templates, then checks which
 * templates appear, what parameters they get and which calls reach the core. A test shows the page
 * first, because that brings up the core model into which it then pushes states, and flushes the
 * host so that the page redraws before the spies are read. Core calls and the noted host actions
 * share one script log, and taking the calls empties it for the next step.
 */
#include "TavloUIiOSSDK/Parameters/RecipeDetails/RecipeDetailParameters.h"
#include "TavloUIiOSSDK/Parameters/RecipeDetails/RecipeDetailsProductParameters.h"
#include "Tests/Support/KitTest.h"
#include "Tests/Support/Spy.h"
#include "tavlocore/ViewModels/DynamicRecipeDetailViewModel.h"
#include "tavlocore/ViewModels/RecipePricingViewModel.h"

namespace tavlo {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Details = TavlocoreDynamicRecipeDetailViewModel;
using Entry = TavlocoreBasketEntryInRecipeViewModel;
using Footer = TavlocoreDynamicRecipeDetailFooterViewModel;
using Pricing = TavlocoreRecipePricingViewModel;
using State = TavlocoreComponentUiState;

// 300 g is the amount for the recipe's own two guests, so a row scaled to six guests must show 300
// / 2 * 6 = 900.
Ref<TavlocoreIngredient> leeks() {
    return makeRef<TavlocoreIngredient>({"soup/leek", "leeks", {{.quantity = "300", .unit = "g"}}});
}

// The recipe is written for 2 guests while open() sends 4, which lets a test tell the recipe's
// count from the current one.
TavlocoreRecipe soup() {
    return {
        .id = "soup",
        .attributes = {{.title = "Leek soup", .mediaUrl = "soup.png", .difficulty = 2, .numberOfGuests = 2}},
        .relationships = {{.ingredients = {{{leeks()}}}}},
        .preparationTimeIos = "10m",
        .cookingTimeIos = "0m",
    };
}

// The ids name three recipes, soup among them, and a row is expected to report 3.
TavlocoreBasketEntry product(std::string status) {
    return {
        .attributes = {{.recipeIds = {{"soup", "pie", "stew"}}}},
        .selectedItem = makeRef<TavlocoreItem>({"leeks-1", {{.name = "Young leeks", .ean = "123"}}, "500 g"}),
        .status = std::move(status),
        .unitPrice = 1.5,
    };
}

// The record is sent before the page gets the entry, so a row has a state to draw from the start.
// The ingredient belongs to the entry, not to the record, so a row with an empty record still has
// an ingredient.
std::shared_ptr<Entry> entryShowing(TavlocoreBasketEntry record, Ref<TavlocoreIngredient> ingredient = leeks()) {
    auto entry = std::make_shared<Entry>(std::move(ingredient));
    entry->uiState.send({{State::success, makeRef(std::move(record))}});
    return entry;
}

// Checked at compile time: 0 is shopping, 1 is cooking, and 2 converts to no page at all.
static_assert(rawValue(SelectedControlPage::cooking) == 1 && selectedControlPage(0) == SelectedControlPage::shopping);
static_assert(!selectedControlPage(2));

// Members are built in the order of their declaration and destroyed in reverse. The spies must
// stay above the parameters that take them, and the host stays last so that its page goes first,
// while templates and parameters still exist.
class RecipeDetailsTest : public KitTest {
protected:
    RecipeDetailsTest() { script.silenceAll(); }

    // Each call makes a new page value over the same shared parameters, so whatever must outlast a
    // redraw, such as the footer's price, can't live in that value.
    RecipeDetails page(bool isForMealPlanner = false) const {
        return {params, productParams, baseViews, "soup", false, isForMealPlanner};
    }

    // The page must be shown before core() has a model to find. The flush comes last, so the spies
    // then hold a drawing made with both the recipe and the 4 guests.
    void open(TavlocoreRecipe recipe = soup(), bool isForMealPlanner = false) {
        host.show(page(isForMealPlanner) | covered(false));
        core().uiState.send({{successWith(std::move(recipe))}});
        core().recipeGuests.send(4);
        host.flush();
    }

    static Details& core() { return CoreScript::model<Details>(); }

    // The footer is drawn only once it has a state, so tests that read its spy call this first,
    // with an empty state where the content doesn't matter.
    void tellFooter(TavlocoreDynamicRecipeDetailFooterContractState state) {
        core().dynamicRecipeDetailFooterViewModel->uiState.send(state);
        host.flush();
    }

    // Writes through the binding that the page handed to the tabs template, as a tap would.
    // Cook-only mode draws no tabs and so has no such binding.
    void selectTab(SelectedControlPage tab) {
        tabs.last().selection.set(tab);
        host.flush();
    }

    // A spy draws its name, which host.texts() lists, and records the parameters of each drawing;
    // last() is the newest.
    Spy<RecipeDetailsHeaderParameters> header{"header"};
    Spy<RecipeDetailsSponsorParameters> sponsor{"sponsor"};
    Spy<RecipeDetailsSelectedControlParameters> tabs{"tabs"};
    Spy<TitleParameters> title{"title"};
    Spy<RecipeDetailsIngredientsParameters> ingredients{"ingredients"};
    Spy<RecipeDetailsStepsParameters> steps{"steps"};
    Spy<RecipeDetailsFooterParameters> footer{"footer"};
    Spy<BaseButtonParameters> atHomeToggle{"atHomeToggle"}, unavailableToggle{"unavailableToggle"};
    Spy<NotInBasketProductParameters> atHome{"atHome"}, unavailable{"unavailable"};
    Spy<RecipeDetailsIgnoredProductParameters> ignored{"ignored"};
    Spy<RecipeDetailsUnaddedProductParameters> unadded{"unadded"};
    Spy<RecipeDetailsAddedProductParameters> added{"added"};
    SpyBaseViews baseViews;

    // The page shares this object, so a test can replace an action between drawings.
    const Shared<ui::RecipeDetailParameters> params = share<ui::RecipeDetailParameters>(
        RecipeDetailsActions{.onClosed = noting("onClosed"), .onReplaceProduct = noting("onReplaceProduct")},
        ui::RecipeDetailsViewOptions{header, sponsor, tabs, title, ingredients, steps, footer, atHomeToggle,
            unavailableToggle, atHome, unavailable});
    const Shared<ui::RecipeDetailsProductParameters> productParams =
        share<ui::RecipeDetailsProductParameters>(
            ui::RecipeDetailsProductViewOptions{ignored, unadded, added, Spy<BaseLoadingParameters>("waiting")});
    OffscreenHost host;
};

// Covering the page disposes its model unless a product change was requested while it was visible.
// That exemption lasts for one cover: after the page has reappeared, the next cover disposes as
// usual.
TEST_F(RecipeDetailsTest, OnlyAPendingProductChangeKeepsTheModelRunning) {
    // Each step builds the page anew, as a host may.
    const auto cover = [&](bool isCovered) {
        host.show(page() | covered(isCovered));
        return script.takeCallsTo<Details>();
    };
    // The model has to appear before it is given the recipe. Showing the uncovered page again
    // repeats neither call.
    EXPECT_THAT(cover(false),
        ElementsAre("DynamicRecipeDetail.viewDidAppear", "DynamicRecipeDetail.SetRecipeId(soup, 0)"));
    EXPECT_THAT(host.texts(), ElementsAre("background", "loading"));
    core().uiState.send({{successWith(soup())}});
    EXPECT_THAT(cover(false), IsEmpty());

    // The action is noted here but collected by the next cover(). What matters there is that no
    // dispose follows it.
    core().changeProduct("soup/leek");
    EXPECT_THAT(cover(true), ElementsAre("onReplaceProduct(soup/leek)"));
    EXPECT_THAT(cover(false), ElementsAre("DynamicRecipeDetail.viewDidAppear"));
    EXPECT_THAT(cover(true), ElementsAre("DynamicRecipeDetail.dispose"));
}

TEST_F(RecipeDetailsTest, CallsTheActionsThatTheHostHasNowAndSkipsUnsetOnes) {
    open();
    // Replacing the whole struct also unsets onReplaceProduct, so changeProduct() below must pass
    // without a call and without a crash.
    params->actions = {.onClosed = noting("later")};
    script.takeCalls();
    core().continueShopping();
    core().changeProduct("soup/leek");
    EXPECT_THAT(script.takeCalls(), ElementsAre("later"));
}

// The order is preparation, cooking, difficulty, then the recipe's own tags. A time of zero, "0m"
// or "0s", gives no tag, and neither does a tag without attributes such as "bare".
TEST_F(RecipeDetailsTest, TagsAreTheTimesTheDifficultyAndTheRecipesOwn) {
    const auto tagTexts = [&] {
        std::vector<std::string> texts;
        for (const auto& tag : header.last().tags) texts.push_back(tag.tagName + ": " + tag.text);
        return texts;
    };
    auto recipe = soup();
    // "no address" can't be read as an icon address, so the tag keeps its text and loses only the
    // icon.
    recipe.relationships->tags = {{
        makeRef<TavlocoreTag>({"bare"}),
        makeRef<TavlocoreTag>({"vegan", {{"Vegan", "diet", "no address"}}}),
    }};
    open(recipe);
    EXPECT_THAT(tagTexts(), ElementsAre("Preparation: 10m", "Difficulty: Medium", "diet: Vegan"));
    EXPECT_FALSE(header.last().tags.back().iconUrl);

    // Difficulty 0 reads as Hard, while 2 is Medium and 1, the default, is Easy.
    open({.attributes = {{.difficulty = 0}}, .preparationTimeIos = "0s", .cookingTimeIos = "1h0m"});
    EXPECT_THAT(tagTexts(), ElementsAre("Cooking: 1h0m", "Difficulty: Hard"));
}

TEST_F(RecipeDetailsTest, ARecipeWithoutAttributesOrRelationshipsTakesTheDefaults) {
    // Sponsored but without sponsors, so no sponsor template is drawn. With no ingredients either,
    // the title and the ingredients template are left out too.
    open({.id = "bare", .isSponsored = true});
    EXPECT_THAT(host.texts(), ElementsAre("background", "header", "tabs"));
    const auto record = header.last();
    EXPECT_EQ(record.mediaURL, std::nullopt);
    EXPECT_EQ(record.title, "");
    EXPECT_EQ(record.difficulty, 1);
    EXPECT_EQ(record.recipeGuests, 4);
    EXPECT_EQ(record.tags.back().text, "Easy");

    selectTab(SelectedControlPage::cooking);
    EXPECT_THAT(host.texts(), ElementsAre("background", "header", "tabs", "steps"));
}

TEST_F(RecipeDetailsTest, OnlyASponsoredRecipeShowsItsSponsorsAboveTheHeader) {
    auto recipe = soup();
    recipe.relationships->sponsors = {{makeRef<TavlocoreSponsor>({"farm"}), makeRef<TavlocoreSponsor>({"dairy"})}};
    // The sponsors are there, but the recipe isn't marked as sponsored.
    open(recipe);
    EXPECT_FALSE(host.shows("sponsor"));

    recipe.isSponsored = true;
    open(recipe);
    EXPECT_THAT(host.texts(), ElementsAre("background", "sponsor", "sponsor", "header", "tabs", "title"));
    // Set after the drawing, yet used by the tap. The last sponsor drawn is the second one, hence
    // "dairy".
    params->actions.onSponsorDetailsTapped = [&](const auto& tapped) { script.note(tapped->id); };
    script.takeCalls();
    sponsor.last().onSponsorTapped();
    EXPECT_THAT(script.takeCalls(), ElementsAre("dairy"));
}

// The silenced core records UpdateGuests(6) and sends nothing back, so each 6 below comes from the
// page itself.
TEST_F(RecipeDetailsTest, ANewGuestCountShowsEverywhereBeforeTheCoreAnswers) {
    open();
    core().canBeAddedProduct.send({{entryShowing(product("initial")), entryShowing(product("ignored"))}});
    host.flush();
    script.takeCalls();

    header.last().onUpdateGuests(6);
    host.flush();
    EXPECT_THAT(script.takeCalls(), ElementsAre("DynamicRecipeDetail.UpdateGuests(6)"));
    EXPECT_EQ(header.last().currentGuests, 6);
    // The unadded row gets the scaled amount, 300 / 2 * 6. The ignored row gets the recipe's
    // unscaled text and the guest count beside it.
    EXPECT_EQ(unadded.last().data.ingredientQuantity, 900);
    EXPECT_EQ(ignored.last().ingredientQuantity, "300");
    EXPECT_EQ(ignored.last().guestsCount, 6);

    selectTab(SelectedControlPage::cooking);
    EXPECT_EQ(ingredients.last().currentGuests, 6);
    EXPECT_EQ(ingredients.last().recipeGuests, 2);
}

TEST_F(RecipeDetailsTest, ChangingTabsForgetsTheActiveStepAndLeavesTheHeaderAlone) {
    open();
    tellFooter({});
    // Needed for the footer to be drawn, since it must learn of the tab as well.
    const auto headerDrawings = header.records().size();
    selectTab(SelectedControlPage::cooking);
    EXPECT_EQ(footer.last().currentSelectedTab, SelectedControlPage::cooking);
    steps.last().activeStep.set(2);
    selectTab(SelectedControlPage::shopping);
    selectTab(SelectedControlPage::cooking);
    // -1 stands for no active step; the 2 set above must not survive the trip to the shopping tab.
    EXPECT_EQ(steps.last().activeStep.get(), -1);
    EXPECT_EQ(header.records().size(), headerDrawings);
}

// Ingredients and steps are drawn together here because there are no tabs to divide them. The
// price is asked for by recipe id alone, without a guest count.
TEST_F(RecipeDetailsTest, CookOnlyModeHasNoShoppingAndAsksForThePlansPrice) {
    open(soup(), true);
    tellFooter({});
    EXPECT_THAT(host.texts(), ElementsAre("background", "header", "ingredients", "steps", "footer"));
    EXPECT_TRUE(header.last().isForMealPlanner);
    EXPECT_TRUE(footer.last().cookOnlyMode);
    EXPECT_THAT(script.takeCallsTo<Pricing>(),
        ElementsAre("RecipePricing.setRecipeForMealPlannerRecipeId(soup)", "RecipePricing.registerListeners"));
}

TEST_F(RecipeDetailsTest, ARowDrawsTheTemplateForItsStatus) {
    // An empty recipe leaves "tabs" as the last text, so whatever follows it is the row's
    // template, and "tabs" itself means that the row drew nothing.
    open({});
    const auto entry = entryShowing({});
    core().canBeAddedProduct.send({{entry}});
    // The status counts only in a success and must match exactly: "Active" waits like an unknown
    // status. An active record without a product draws nothing.
    const struct {
        State state;
        TavlocoreBasketEntry record;
        std::string last;
    } cases[] = {
        {State::success, product("initial"), "unadded"},
        {State::success, product("active"), "added"},
        {State::success, product("ignored"), "ignored"},
        {State::success, product("deleted"), "ignored"},
        {State::success, product("Active"), "waiting"},
        {State::loading, product("active"), "waiting"},
        {State::success, {.status = "active"}, "tabs"},
    };
    for (const auto& [state, record, last] : cases) {
        entry->uiState.send({{state, makeRef(record)}});
        host.flush();
        EXPECT_EQ(host.texts().back(), last) << record.status;
    }
    // The entry is registered once for all seven states and disposed once, when it leaves the
    // list.
    core().canBeAddedProduct.send({});
    host.flush();
    EXPECT_THAT(script.takeCallsTo<Entry>(),
        ElementsAre("BasketEntryInRecipe.registerListeners", "BasketEntryInRecipe.dispose"));
}

TEST_F(RecipeDetailsTest, ARowPassesItsProductOnAndItsTapsToTheCore) {
    open();
    const auto entry = entryShowing(product("initial"));
    core().canBeAddedProduct.send({{entry}});
    // The quantity comes from this flow and not from the record.
    entry->productQtySubject.send(2);
    host.flush();
    const auto proposed = unadded.last();
    EXPECT_EQ(proposed.data.formattedProductPrice, currencyFormatted(1.5));
    EXPECT_EQ(proposed.data.capacity, "500 g");
    EXPECT_EQ(proposed.data.productQuantity, 2);
    EXPECT_EQ(proposed.data.numberOfOtherRecipesSharingThisIngredient, 3);

    // A locked entry keeps its template and only reports that its quantity is being updated.
    entry->uiState.send({{State::locked, makeRef(product("active"))}});
    host.flush();
    const auto inBasket = added.last();
    EXPECT_TRUE(inBasket.updatingQuantity);

    // The pressed flag must survive "deleted", which draws the ignored template for a while, and
    // still be set when the added template returns.
    inBasket.productQuantityPressed.set(true);
    for (const auto* status : {"deleted", "active"}) {
        entry->uiState.send({{State::success, makeRef(product(status))}});
        host.flush();
    }
    EXPECT_FALSE(added.last().updatingQuantity);
    EXPECT_TRUE(added.last().productQuantityPressed.get());

    script.takeCalls();
    // Both sets of parameters come from earlier drawings, and their actions must still reach the
    // entry. Ignoring and deleting end in the same core call, as do choosing and changing.
    proposed.onAddProduct();
    proposed.onIgnoreProduct();
    proposed.onChooseProduct();
    inBasket.updateProductQuantity(3);
    inBasket.onDeleteProduct();
    inBasket.onChangeProduct();
    std::vector<std::string> expected;
    for (const auto* call : {"AddBasketEntry", "ignoreBasketEntryInRecipe", "ReplaceBasketEntry",
             "UpdateBasketEntryQty(3)", "ignoreBasketEntryInRecipe", "ReplaceBasketEntry"}) {
        expected.push_back(std::string("BasketEntryInRecipe.") + call);
    }
    EXPECT_THAT(script.takeCalls(), ElementsAreArray(expected));
}

TEST_F(RecipeDetailsTest, SectionsOpenOnTheirOwnAndOfferOnlyWhatTheShopHas) {
    open();
    const auto salt = makeRef<TavlocoreIngredient>({"soup/salt", "salt"});
    core().oftenDeletedProduct.send({{entryShowing({}, salt), entryShowing({}, salt)}});
    core().unavailableProduct.send({{entryShowing({.isUnavailable = true})}});
    host.flush();
    EXPECT_EQ(atHomeToggle.last().buttonText, "2 products usually at home");
    EXPECT_EQ(unavailableToggle.last().buttonText, "1 product unavailable");

    // Opens one section only. The guest change then forces a redraw, which must leave this one
    // open and the other closed.
    atHomeToggle.last().onButtonAction();
    header.last().onUpdateGuests(6);
    host.flush();
    EXPECT_THAT(host.texts(),
        ElementsAre("background", "header", "tabs", "title", "atHomeToggle", "atHome", "atHome", "unavailableToggle"));
    EXPECT_TRUE(atHomeToggle.last().buttonPressed);
    const auto row = atHome.last();
    // Salt has no quantity, so the row gets "0" and an empty unit. Its two guest counts are the
    // current 6 and the recipe's 2.
    EXPECT_EQ(std::tie(row.ingredientQuantity, row.ingredientUnit, row.guestsCount, row.defaultRecipeGuest),
        std::tuple("0", "", 6, 2));
    row.onAddToBasket();
    EXPECT_THAT(script.takeCallsTo<Entry>(), ElementsAre("BasketEntryInRecipe.ReplaceBasketEntry"));

    unavailableToggle.last().onButtonAction();
    host.flush();
    // An unavailable product leaves the action unset, so its template has nothing to call.
    EXPECT_FALSE(unavailable.last().onAddToBasket);
}

TEST_F(RecipeDetailsTest, TheFooterWaitsForItsStateAndAsksForAPriceOnlyWhenTheGuestsChange) {
    const auto calls = [&] { return script.takeCallsTo<Footer, Pricing>(); };
    open();
    EXPECT_FALSE(host.shows("footer"));
    // The price for 4 guests is requested even though the footer isn't drawn yet.
    EXPECT_THAT(calls(),
        ElementsAre("RecipePricing.setRecipeRecipeId(soup, 4)", "DynamicRecipeDetailFooter.registerListeners",
            "RecipePricing.registerListeners"));

    // The count goes from 4 to 6, which causes exactly one new request. Until a price arrives, the
    // footer shows 0.
    tellFooter({.guests = 6});
    EXPECT_EQ(footer.last().numberOfGuests, 6);
    EXPECT_EQ(footer.last().recipeStickerPrice, 0);
    footer.last().callToAction();
    EXPECT_THAT(calls(),
        ElementsAre("RecipePricing.setRecipeRecipeId(soup, 6)", "DynamicRecipeDetailFooter.OnTapContinueShopping"));

    host.show({});
    EXPECT_THAT(calls(), ElementsAre("DynamicRecipeDetailFooter.dispose", "RecipePricing.dispose"));
}

TEST_F(RecipeDetailsTest, RedrawsKeepTheFootersPriceAndLeaveNothingBehind) {
    open();
    core().canBeAddedProduct.send({{entryShowing(product("initial"))}});
    // Sent before the footer's first state, so that even its first drawing has the price 9, as the
    // check over all records demands.
    CoreScript::model<Pricing>().uiState.send({{successWith(TavlocoreRecipePricing{.price = 9})}});
    tellFooter({});
    // The baseline is taken with the row, the footer and the price in place; a hundred redraws may
    // add nothing to it.
    const auto models = CoreScript::liveModels();
    const auto subscriptions = CoreScript::liveSubscriptions();
    script.takeCalls();

    for (int redraw = 0; redraw < 100; ++redraw) open();
    EXPECT_EQ(CoreScript::liveModels(), models);
    EXPECT_EQ(CoreScript::liveSubscriptions(), subscriptions);
    EXPECT_THAT(script.takeCalls(), IsEmpty());
    EXPECT_GT(footer.records().size(), 100);
    EXPECT_THAT(footer.records(), testing::Each(testing::Field(&RecipeDetailsFooterParameters::recipeStickerPrice, 9)));
}

} // namespace
} // namespace tavlo
