/*
 * Puts one odd recipe at a time on the recipe page and its sponsor's page, and checks on a small
 * phone that the controls stay within the width and still reach the core. A Filling supplies the
 * same text and picture to all records of a case and builds them with nulls around them. The page
 * is opened under a silenced core, then its models get these records directly. The taps of a case
 * follow each other on the same pages, so their order matters.
 */
#include "Example/Features/Details.h"
#include "Tests/Example/AppTest.h"
#include "tavlocore/CoreScript.h"
#include "tavlocore/ViewModels/DynamicRecipeDetailViewModel.h"
#include "tavlocore/ViewModels/SponsorDetailsViewModel.h"

namespace example {
namespace {

/// What every text and every picture address of a recipe is. Without them, its records have no attributes.
struct Filling {
    const char* name;
    // Absent is not the same as empty: it makes list strip the attributes from the records that
    // pass through it.
    std::optional<std::string> text;
    std::string picture;

    /// A list of one record between null ones.
    template <class Record>
    List<Record> list(Record record) const {
        // Done here, in one place, so that each kind of record handed to list loses its attributes
        // in the bare case.
        if (!text) record.attributes.reset();
        return {nullptr, makeRef(std::move(record)), nullptr};
    }

    List<TavlocoreIngredient> ingredients() const {
        return list(TavlocoreIngredient{"odd", text.value_or(""), {{text, text, text, picture}}});
    }

    TavlocoreRecipe recipe() const {
        const auto words = text.value_or("");
        const TavlocoreRecipeRelationships relationships{
            .ingredients = {{ingredients()}},
            .sponsors = {{list(TavlocoreSponsor{"odd", {{words, picture}}})}},
            .tags = {{list(TavlocoreTag{"odd", {{words, words, picture}}})}},
        };
        const auto steps = list(TavlocoreRecipeStep{"odd", {{text}}});
        // The recipe goes through list only to have its attributes dropped when there is no text.
        // Index 1 then takes it back out from between the nulls.
        return *list(TavlocoreRecipe{
            .id = "odd",
            .attributes = {{.title = words, .mediaUrl = picture, .numberOfGuests = 0}},
            .relationships = relationships,
            .sortedStep = steps,
            .isSponsored = true,
        })[1];
    }

    // Makes one model for each status, after a leading null. The models share one item, so only
    // the status sets their rows apart.
    TavlocoreEntriesInRecipe entries(std::initializer_list<const char*> statuses) const {
        const TavlocoreItemAttributes attributes{.name = text.value_or(""), .brand = text, .image = picture};
        const auto item = makeRef<TavlocoreItem>({"odd", attributes, attributes.name});
        TavlocoreEntriesInRecipe models{nullptr};
        for (const auto* status : statuses) {
            const auto entry = makeRef<TavlocoreBasketEntry>({.selectedItem = item, .status = status});
            // Index 1 is the real ingredient; its neighbours are null.
            models.push_back(std::make_shared<TavlocoreBasketEntryInRecipeViewModel>(ingredients()[1]));
            models.back()->uiState.send({{TavlocoreComponentUiState::success, entry}});
        }
        return models;
    }

    // Gives one block for each kind, the last with an empty kind. As list adds a null on both
    // sides, six kinds make 18 entries.
    List<TavlocoreSponsorBlock> blocks() const {
        List<TavlocoreSponsorBlock> all;
        for (const auto* kind : {"title", "text", "picture", "image_with_text", "text_and_image", ""}) {
            const TavlocoreSponsorBlockTypeRelation type{makeRef<TavlocoreSponsorBlockType>({kind})};
            const auto some = list(TavlocoreSponsorBlock{kind, {{text, picture}}, {{type}}});
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    }
};

/// The recipe's and the sponsor's page, in their ready-made templates, over records that no catalogue would give.
class OddDetails : public AppTest {
protected:
    void open(const Filling& filling) {
        host.show({});
        start("catalog");
        navigation->top().push(recipeDetailsPage, std::string("odd"));
        // The pushed page has to be built before its model can be looked up on the next line.
        host.flush();
        auto& core = CoreScript::model<TavlocoreDynamicRecipeDetailViewModel>();
        core.uiState.send({{successWith(filling.recipe())}});
        // One product for each status, the last being empty.
        core.canBeAddedProduct.send(filling.entries({"initial", "active", "ignored", ""}));
        core.oftenDeletedProduct.send(filling.entries({"initial"}));
        EXPECT_TRUE(host.settle());
    }

    // Holds for the 320 points that the test gives the window. Touching either edge still counts
    // as within.
    bool isWithinWidth(const Query& query) const {
        const auto frame = host.frame(query);
        return frame.minX() >= 0 && frame.maxX() <= 320;
    }

    CoreScript script;
};

TEST_F(OddDetails, BothPagesKeepTheirControlsWithinReach) {
    std::string sentence;
    // Makes 2,200 characters with spaces to wrap at, in contrast to the unbroken case.
    for (int word = 0; word < 200; ++word) sentence += "Wide words ";
    const Filling cases[] = {
        {"bare"},
        {"unbroken", std::string(3000, 'W'), "no address"},
        {"long", sentence, "file:///nowhere/picture.png"},
        {"foreign", "كسكس بالخضار 親子丼 🍲 %s %n", "file:///nowhere/picture.png"},
    };
    script.silenceAll();
    host.resize({320, 568}, 1);
    for (const auto& filling : cases) {
        SCOPED_TRACE(filling.name);
        open(filling);
        // The single entry sent as often deleted gives the 1 in this title; the null before it
        // must not count.
        host.tap("1 product usually at home");
        for (const auto* button : {"Learn more", "Replace", "Skip", "Choose a product"}) {
            EXPECT_TRUE(isWithinWidth(button)) << button;
        }
        // Drops the calls made while opening, so that what is taken below stems from the two taps.
        script.takeCalls();
        host.tap("Skip");
        // Indexes start at 0, so this is the second minus on the page, the one expected to change
        // a product's quantity.
        host.tap(imageNamed("tavloMinus").nth(1));
        // Rows far out of sight stop their models, and start them again on their way back.
        auto calls = script.takeCalls();
        std::erase_if(calls, [](const std::string& call) {
            return call.ends_with(".dispose") || call.ends_with(".registerListeners");
        });
        // The match is exact: one call for each tap, in the order of the taps.
        EXPECT_THAT(calls,
            testing::ElementsAre(testing::HasSubstr("ignoreBasketEntry"), testing::HasSubstr("UpdateBasketEntryQty")));

        host.tap("Cooking");
        // The recipe's list holds three entries, two of them null, and only the real one may be
        // counted.
        EXPECT_TRUE(isWithinWidth("1 ingredient"));

        host.tap("Learn more");
        // The sponsor's model comes with the page that the tap has opened, so the blocks can't be
        // sent earlier.
        CoreScript::model<TavlocoreSponsorDetailsViewModel>().uiState.send({{successWith(filling.blocks())}});
        EXPECT_TRUE(host.settle());
        if (filling.text) {
            // Picks the fifth place where the text shows, so the blocks further down must have
            // been laid out too.
            EXPECT_TRUE(isWithinWidth(Query(*filling.text).nth(4)));
        }
    }
}

} // namespace
} // namespace example
