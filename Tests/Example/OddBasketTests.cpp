/*
 * Feeds the basket and preferences pages with null entries, records without attributes and extreme
 * names, then checks that they settle and keep their controls on screen. The core is silenced, and
 * the offer methods send states straight to the view models. A screen has to be started first,
 * since the states go to models that exist by then. The same offers are made for every screen and
 * name.
 */
#include "Tests/Example/AppTest.h"
#include "tavlocore/ViewModels/BasketPreviewViewModel.h"
#include "tavlocore/ViewModels/BasketTagViewModel.h"
#include "tavlocore/ViewModels/ItemSelectorViewModel.h"
#include "tavlocore/ViewModels/MyMealViewModel.h"
#include "tavlocore/ViewModels/MyProductsViewModel.h"
#include "tavlocore/ViewModels/PreferencesSearchViewModel.h"
#include "tavlocore/ViewModels/PreferencesViewModel.h"

namespace example {
namespace {

/// What every name of a record says. Without it, the record has no attributes at all.
using Name = std::optional<std::string>;

constexpr auto lostPicture = "file:///nowhere/picture.png";

/// The basket's and the preferences' pages, in their ready-made templates, over records that no catalogue would give.
class OddBasket : public AppTest {
protected:
    // Without a name the recipe keeps its attributes unset, which differs from an empty title. The
    // null in front checks that lists pass over missing records.
    void offerRecipe(const Name& name) {
        TavlocoreRecipe recipe;
        if (name) recipe.attributes = {.title = *name, .mediaUrl = lostPicture};
        const auto recipes = successWith(List<TavlocoreRecipe>{nullptr, makeRef(recipe)});
        sendToAll<TavlocoreMyMealViewModel>(TavlocoreMyMealContractState{recipes});
        sendToAll<TavlocoreBasketPreviewViewModel>(
            TavlocoreBasketPreviewContractState{successWith(TavlocoreBasketPreviewInfo{})});
        sendToAll<TavlocoreBasketTagViewModel>(TavlocoreBasketTagContractState{recipes});
    }

    void offerProduct(const Name& name) {
        TavlocoreItem product{.capacityCombined = name.value_or("")};
        if (name) product.attributes = {*name, name, lostPicture, name, name, 1.5};
        const auto item = makeRef(product);
        // This entry model must exist before the entry state is sent to all such models further
        // down, or it would miss it.
        const TavlocoreEntries entries{nullptr, std::make_shared<TavlocoreBasketEntryViewModel>("odd")};
        sendToAll<TavlocoreMyProductsViewModel>(TavlocoreMyProductsContractState{successWith(entries)});
        sendToAll<TavlocoreBasketEntryViewModel>(TavlocoreBasketEntryContractState{
            TavlocoreComponentUiState::success,
            makeRef(TavlocoreBasketEntry{.selectedItem = item, .pricePerUnitOfMeasurement = 3}),
        });
        sendToAll<TavlocoreItemSelectorViewModel>(TavlocoreItemSelectorContractState{
            .items = successWith(List<TavlocoreItem>{nullptr, item}),
            .selectedItem = item,
            .ingredientName = name.value_or(""),
        });
    }

    // Offers a missing record, one without a tag, and a checked one that is not a default. The
    // last carries the name, if there is one.
    void offerTag(const Name& name) {
        const auto tag = makeRef(name ? TavlocoreTag{"odd", {{*name}}} : TavlocoreTag{});
        const List<TavlocoreCheckableTag> tags{
            nullptr,
            makeRef(TavlocoreCheckableTag{}),
            makeRef(TavlocoreCheckableTag{.tag = tag, .isChecked = true, .isDefault = false}),
        };
        // The preferences live in one shared instance, so the state goes to that directly.
        TavlocorePreferencesViewModelInstance::shared().instance->uiState.send(TavlocorePreferencesContractState{
            .basicState = successWith(TavlocorePreferencesContent{}),
            .diets = tags,
            .ingredients = tags,
            .equipments = tags,
        });
        sendToAll<TavlocorePreferencesSearchViewModel>(
            TavlocorePreferencesSearchContractState{successWith(List<TavlocoreTag>{nullptr, tag})});
    }

    CoreScript script;
};

TEST_F(OddBasket, EveryPageShowsThemAndKeepsItsControlsWithinItsWidth) {
    // From no attributes to a name without any place to break, and one that mixes writing
    // directions, an emoji and percent signs, which would turn into something else if the text
    // were used as a format.
    const Name names[] = {std::nullopt, "", std::string(3000, 'W'), "كسكس بالخضار 親子丼 🍲 %s %n"};
    // Pairs each screen with a control that a long name could push off the edge.
    const std::pair<const char*, Query> screens[] = {
        {"basket", imageNamed("tavloTrash")},
        {"basket-products", imageNamed("tavloPlus")},
        {"item-selector", "Select"},
        {"preferences", "Add +"},
        {"preferences-search", "Find an ingredient"},
    };
    // Silenced before any screen starts, so that no answer from the core replaces the records
    // offered below.
    script.silenceAll();
    host.resize({320, 844}, 1);
    for (const auto& [screen, control] : screens) {
        for (const auto& name : names) {
            // The name is cut to 20 bytes to keep 3,000 letters out of a failure's message.
            SCOPED_TRACE(std::string(screen) + ", " + name.value_or("no attributes").substr(0, 20));
            // Taking the old page down first gives every name freshly built pages and models.
            host.show({});
            start(screen);
            offerRecipe(name);
            offerProduct(name);
            offerTag(name);
            EXPECT_TRUE(host.settle());
            // Without attributes there is no name to look for; settling was the whole check.
            if (!name) continue;
            EXPECT_TRUE(name->empty() || host.shows(*name));
            EXPECT_GT(host.frame(control).minX(), 0);
            EXPECT_LT(host.frame(control).maxX(), 320);
        }
    }
}

} // namespace
} // namespace example
