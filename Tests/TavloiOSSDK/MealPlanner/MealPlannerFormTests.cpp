/*
 * Drives the meal planner form off screen and checks the calls it makes to its scripted model. A
 * spy stands in for the form's view, so a test edits criteria through the spy's binding, submits
 * through its callback and then reads the recorded calls. A request stays open until the test
 * completes it, which lets the tests look at the page while it is fetching. Taking the calls
 * empties the record, so an expectation on them covers what happened since they were last taken.
 */
#include "TavloiOSSDK/MealPlanner/MealPlannerForm.h"
#include "Tests/Support/KitTest.h"
#include "Tests/Support/Spy.h"
#include "tavlocore/ViewModels/MealPlannerFormViewModel.h"

namespace tavlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Calls = std::vector<std::string>;
using Ids = std::vector<std::string>;

class MealPlannerFormTest : public KitTest {
protected:
    MealPlannerFormTest() { script.silenceAll(); }

    void show(std::optional<MealPlannerCriteria> criteria = {}) {
        page = MealPlannerForm{.params = params, .baseViews = SpyBaseViews(), .mealPlannerCriteria = criteria};
        cover(false);
    }

    void cover(bool isCovered) { host.show(page | covered(isCovered)); }

    /// Without the model's kind.
    Calls calls() {
        // Flushing first lets work still pending in the host land in this batch. Erasing through
        // the first dot leaves the bare method name; a call without a dot stays whole, because
        // npos + 1 wraps to 0.
        host.flush();
        auto taken = script.takeCalls();
        for (auto& call : taken) call.erase(0, call.find('.') + 1);
        return taken;
    }

    Calls edit(const MealPlannerCriteria& criteria) {
        // Earlier calls are dropped here, so the result belongs to this edit alone.
        calls();
        form.last().mealPlannerCriteria.set(criteria);
        return calls();
    }

    static Calls sent(const std::string& budget, const std::string& guests, const std::string& meals) {
        return {"setBudgetAmount(" + budget + ")", "setNumberOfGuestsAmount(" + guests + ")",
            "setNumberOfMealsMealCount(" + meals + ")"};
    }

    void submit() {
        form.last().onFormValidated({});
        host.flush();
    }

    void complete(const std::optional<Ids>& ids, const std::optional<TavlocoreError>& error = {}) {
        script.completion<TavlocorePlanCompletion>()(ids, error);
        host.flush();
    }

    bool showsBanner() const { return host.shows(Localization::myBudget().noResultsForBudget().localised()); }

    Spy<MealPlannerFormViewParameters> form{"form"};
    Shared<MealPlannerFormParametersProtocol> params =
        share<MealPlannerFormParametersProtocol>(MealPlannerFormParametersProtocol{{.form = form}, {}});
    View page;
    OffscreenHost host;
};

TEST_F(MealPlannerFormTest, SendsGivenCriteriaOnceAndChecksTheBudgetAtEachAppearance) {
    show(MealPlannerCriteria{49.9, 2, 3});
    EXPECT_THAT(calls(),
        ElementsAre("setBudgetAmount(49)", "setNumberOfGuestsAmount(2)", "setNumberOfMealsMealCount(3)",
            "onInitComponent", "registerListeners"));

    // The calls of this edit are taken inside edit, so the list below starts at the dispose caused
    // by covering the page. On return the maximum is asked for before the edited criteria are sent
    // again.
    edit({50, 2, 3});
    cover(true);
    cover(false);
    EXPECT_THAT(calls(),
        ElementsAre("dispose", "getRecipesMaxCountForBudgetConstraintBudget(50, 2)", "setBudgetAmount(50)",
            "setNumberOfGuestsAmount(2)", "setNumberOfMealsMealCount(3)", "onInitComponent", "registerListeners"));
}

TEST_F(MealPlannerFormTest, SendsEachEditAndAsksForTheMaximumWhenBudgetOrGuestsChange) {
    show();
    EXPECT_THAT(calls(), ElementsAre("onInitComponent", "registerListeners"));

    EXPECT_THAT(edit({20, 2, 3}),
        ElementsAre("setBudgetAmount(20)", "setNumberOfGuestsAmount(2)", "setNumberOfMealsMealCount(3)",
            "getRecipesMaxCountForBudgetConstraintBudget(20, 2)", "setBudgetAmount(20)", "setNumberOfGuestsAmount(2)",
            "setNumberOfMealsMealCount(3)"));
    EXPECT_THAT(edit({20, 2, 3}), IsEmpty());
    // 20.8 is cut to 20, so with the same 2 guests no new maximum is asked for; the new meal count
    // alone causes the three setters.
    EXPECT_EQ(edit({20.8, 2, 4}), sent("20", "2", "4"));
    // The budget does change here, but with zero guests, or a zero budget as in the next step, the
    // maximum is not asked for.
    EXPECT_EQ(edit({50, 0, 4}), sent("50", "0", "4"));
    EXPECT_EQ(edit({0, 2, 4}), sent("0", "2", "4"));
}

TEST_F(MealPlannerFormTest, KeepsWhatItSendsWithin32Bits) {
    constexpr auto huge = std::numeric_limits<std::int64_t>::max();
    show();
    // Values beyond the range stop at its ends: 1e30 becomes 2147483647 and -huge becomes
    // -2147483648. Not-a-number, tried next, is sent as 0.
    EXPECT_THAT(edit({1e30, huge, -huge}),
        testing::IsSupersetOf({"getRecipesMaxCountForBudgetConstraintBudget(2147483647, 2147483647)",
            "setNumberOfMealsMealCount(-2147483648)"}));
    EXPECT_EQ(edit({std::nan(""), 2, 3}), sent("0", "2", "3"));

    submit();
    // The request takes budget, meals, guests, so 3 meals come before 2 guests, unlike the order
    // of the criteria.
    EXPECT_THAT(calls(), ElementsAre("getRecipesForBudgetConstraintBudget(0, 3, 2)"));
}

TEST_F(MealPlannerFormTest, HandsThePlanToTheHostOrShowsTheBannerUntilTheNextRequest) {
    show();
    std::vector<Ids> plans;
    params->actions.onNavigateToMealPlannerResults = [&](const Ids& ids) { plans.push_back(ids); };

    // A plan counts as failed when there is an error or when there are no ids. In the last case
    // ids do arrive, but the error beside them wins.
    const std::pair<std::optional<Ids>, std::optional<TavlocoreError>> failures[] = {
        {std::nullopt, TavlocoreError()},
        {std::nullopt, std::nullopt},
        {Ids{"soup"}, TavlocoreError()},
    };
    for (const auto& [ids, error] : failures) {
        submit();
        EXPECT_TRUE(form.last().isFetchingRecipes);
        EXPECT_FALSE(showsBanner());
        complete(ids, error);
        EXPECT_FALSE(form.last().isFetchingRecipes);
        EXPECT_TRUE(showsBanner());
    }
    EXPECT_THAT(plans, IsEmpty());

    submit();
    complete(Ids{"stew", "soup"});
    EXPECT_FALSE(form.last().isFetchingRecipes || showsBanner());

    submit();
    // The page goes away while the request is open, and the plan still reaches the host. An empty
    // list of ids is a plan too, not a failure.
    host.show({});
    complete(Ids());
    EXPECT_THAT(plans, ElementsAre(Ids{"stew", "soup"}, Ids()));
}

} // namespace
} // namespace tavlo
