/*
 * Turns the choices in the meals into one list of products with quantities, and shares the cost
 * back among the meals. The meals hold the choices; settle rebuilds the uses, quantities and
 * prices from them, so an edit that touches an added line has to be followed by it. A change that
 * may run over a limit goes through attempt, which copies the state, makes the change, settles,
 * and puts the copies back when settle refuses. References into entries_ last only until it grows
 * or shrinks, while those into meals_ survive the making of other meals.
 */
#include "tavlocore/Internal/Basket.h"

#include "tavlocore/Internal/CheckoutAddress.h"

#include <algorithm>

namespace tavlo {

namespace {

// Lines that were set aside keep their status. settle follows the product pointer of each added
// line, so a proposed line has to have a product.
void addAllProposed(Meal& meal) {
    for (auto& choice : meal.choices) {
        if (choice.status == LineStatus::proposed) choice.status = LineStatus::added;
    }
}

} // namespace

Recipes Entry::recipes() const {
    Recipes found;
    for (const auto* line : uses) {
        // settle lists the uses recipe by recipe, so the lines of one recipe stand together and a
        // look at the last one found is enough: uses from A, A and B give A and B.
        if (found.empty() || found.back() != line->recipe) found.push_back(line->recipe);
    }
    return found;
}

bool Basket::contains(const Recipe& recipe) const {
    const auto* found = findMeal(recipe);
    return found && found->count(LineStatus::added) > 0;
}

const Entry* Basket::findEntry(std::string_view productId) const {
    const auto found = entryIndex_.find(productId);
    return found == entryIndex_.end() ? nullptr : &entries_[found->second];
}

const Meal* Basket::findMeal(const Recipe& recipe) const {
    const auto found = meals_.find(&recipe);
    return found == meals_.end() ? nullptr : &found->second;
}

Choice Basket::choice(const Line& line) const {
    const auto* found = findMeal(*line.recipe);
    return found ? found->choice(line) : firstChoice(line);
}

std::int32_t Basket::guests(const Recipe& recipe) const {
    const auto* found = findMeal(recipe);
    return found ? found->guests : recipe.guests;
}

Cents Basket::total() const {
    Cents sum = 0;
    for (const auto& entry : entries_) sum += entry.price();
    return sum;
}

void Basket::open(const Recipe& recipe, std::int32_t guests) {
    // A meal that is new is made for these guests at once, not once more over the recipe's lines.
    const auto [found, isNew] = meals_.try_emplace(&recipe, recipe, guests);
    // No settle is needed, as a meal without an added line has no part in the entries.
    if (auto& meal = found->second; !isNew && !contains(recipe) && !meal.isPlanned) meal = Meal(recipe, guests);
}

bool Basket::setGuests(const Recipe& recipe, std::int32_t guests) {
    // Named as changed too, so that settle checks the new guests against the limit even when the
    // recipe is not in the basket.
    return attempt({&recipe}, &recipe, [&] { editMeal(recipe).guests = guests; });
}

bool Basket::addProposed(const Recipe& recipe) {
    return attempt({&recipe}, &recipe, [&] { addAllProposed(editMeal(recipe)); });
}

bool Basket::addPlanned(const Recipe& recipe, std::int32_t guests) {
    const bool isNew = !contains(recipe);
    return attempt({&recipe}, &recipe, [&] {
        auto& meal = editMeal(recipe);
        // The plan was priced with the proposed products, not with what was tried out in the recipe's details.
        if (isNew) meal = Meal(recipe, guests);
        // A recipe that was in the basket keeps its choices and takes only the plan's guests;
        // those of its lines that are still proposed are added.
        meal.guests = guests;
        meal.isPlanned = true;
        addAllProposed(meal);
    });
}

void Basket::remove(const Recipe& recipe) {
    auto& meal = editMeal(recipe);
    // The number of guests outlasts the removal. Entries that also have packs of their own stay,
    // with those packs.
    meal = Meal(recipe, meal.guests);
    settle();
}

bool Basket::add(const Line& line) {
    return attempt({line.recipe}, line.recipe, [&] {
        if (auto& choice = editMeal(*line.recipe).choice(line); choice.product) choice.status = LineStatus::added;
    });
}

void Basket::ignore(const Line& line) {
    auto& status = editMeal(*line.recipe).choice(line).status;
    if (!isSetAside(status)) status = status == LineStatus::added ? LineStatus::deleted : LineStatus::ignored;
    settle();
}

bool Basket::choose(const Line& line, const Product& product) {
    return attempt({line.recipe}, line.recipe, [&] {
        auto& choice = editMeal(*line.recipe).choice(line);
        choice.product = &product;
        if (isSetAside(choice.status)) choice.status = LineStatus::added;
    });
}

bool Basket::addOnItsOwn(const Product& product) {
    return attempt({}, nullptr, [&] { ++editEntry(product).ownPacks; });
}

bool Basket::setQuantity(std::string_view productId, std::int32_t quantity) {
    const auto* found = findEntry(productId);
    if (!found || quantity > mostPacks) return false;
    return attempt(found->recipes(), nullptr, [&] {
        // `found` still points into entries_ here: attempt copies the vector rather than moving
        // it, and editEntry adds nothing for a product that has its entry.
        auto& entry = editEntry(*found->product);
        if (quantity == 0 || entry.uses.empty()) {
            for (const auto* line : entry.uses) editMeal(*line->recipe).choice(*line).status = LineStatus::deleted;
            entry.ownPacks = quantity;
        } else {
            // If the recipes need 3 packs and 5 are asked for, the adjustment becomes 2. When
            // fewer guests bring the need down to 2, the quantity is 4.
            entry.adjustment += quantity - entry.quantity;
        }
    });
}

bool Basket::replace(std::string_view productId, const Product& replacement) {
    const auto* found = findEntry(productId);
    if (!found || found->product == &replacement) return false;
    return attempt(found->recipes(), nullptr, [&] {
        auto& entry = editEntry(*found->product);
        for (const auto* line : entry.uses) editMeal(*line->recipe).choice(*line).product = &replacement;
        // An entry that is left without uses and own packs goes in settle. In the other case the
        // entry changes its product in place and so keeps its position. Neither case adds to
        // entries_, so the reference stays valid.
        if (findEntry(replacement.id)) {
            editEntry(replacement).ownPacks += std::exchange(entry.ownPacks, 0);
        } else {
            entry = {.product = &replacement, .ownPacks = entry.ownPacks};
        }
    });
}

std::string Basket::handOver(const std::string& checkout) {
    handedOver_ = query();
    return withBasket(checkout, *handedOver_);
}

Meal& Basket::editMeal(const Recipe& recipe) {
    auto& meal = meals_.try_emplace(&recipe, recipe, recipe.guests).first->second;
    // Whoever edits it may change it.
    meal.priceAsMade_.reset();
    return meal;
}

Entry& Basket::editEntry(const Product& product) {
    const auto [found, isNew] = entryIndex_.try_emplace(product.id, entries_.size());
    return isNew ? entries_.emplace_back(Entry{.product = &product}) : entries_[found->second];
}

void Basket::indexEntries() {
    entryIndex_.clear();
    for (std::size_t index = 0; index < entries_.size(); ++index)
        entryIndex_.emplace(entries_[index].product->id, index);
}

template <class Change>
bool Basket::attempt(const Recipes& touched, const Recipe* changed, Change change) {
    // `touched` has to name each recipe whose meal the change edits; one left out would keep its
    // change after a refusal.
    std::vector<std::pair<const Recipe*, Meal>> meals;
    for (const auto* recipe : touched) meals.emplace_back(recipe, editMeal(*recipe));
    auto entries = entries_;
    auto recipes = recipes_;
    auto handedOver = handedOver_;
    change();
    if (settle(changed)) return true;

    for (auto& [recipe, meal] : meals) editMeal(*recipe) = std::move(meal);
    entries_ = std::move(entries);
    recipes_ = std::move(recipes);
    handedOver_ = std::move(handedOver);
    // The refused settle set prices to 0 and indexed the refused entries, so both are worked out
    // again from what was restored.
    settle();
    return false;
}

bool Basket::settle(const Recipe* changed) {
    // Done before recipes drop out, so that one that leaves ends without a price, and sharePrice
    // can add up from 0.
    for (const auto* recipe : recipes_) editMeal(*recipe).price = 0;
    if (changed && std::ranges::find(recipes_, changed) == recipes_.end()) recipes_.push_back(changed);
    std::erase_if(recipes_, [this](const Recipe* recipe) { return !contains(*recipe); });

    // A line that takes too many packs on its own would overflow its price, in the basket or not.
    const auto fits = [](const Meal& meal) {
        return std::ranges::all_of(meal.choices, [&](const Choice& choice) {
            return !choice.product || isCountable(choice.line->packsOf(*choice.product, meal.guests));
        });
    };
    bool isWithinLimits = !changed || fits(editMeal(*changed));
    // A replacement may have changed an entry's product.
    indexEntries();
    // Only the uses are rebuilt. Own packs and adjustments are kept nowhere else, so the entries
    // themselves have to stay.
    for (auto& entry : entries_) entry.uses.clear();
    for (const auto* recipe : recipes_) {
        const auto& meal = editMeal(*recipe);
        isWithinLimits = isWithinLimits && fits(meal);
        for (const auto& choice : meal.choices) {
            if (choice.status == LineStatus::added) editEntry(*choice.product).uses.push_back(choice.line);
        }
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.uses.empty() && entry.ownPacks == 0; });
    indexEntries();
    for (auto& entry : entries_) isWithinLimits = isWithinLimits && settleQuantity(entry);
    if (!isWithinLimits) return false;
    for (auto& entry : entries_) sharePrice(entry);
    if (handedOver_ && *handedOver_ != query()) handedOver_.reset();
    return true;
}

bool Basket::settleQuantity(Entry& entry) {
    double packs = 0;
    // Fractions are summed before they are rounded, so lines can share a pack: 0.4 and 0.5 of one
    // come to 1 pack, not 2.
    for (const auto* line : entry.uses) packs += line->packsOf(*entry.product, editMeal(*line->recipe).guests);
    // Comes before wholePacks, whose conversion to 32 bits needs a countable number.
    if (!isCountable(entry.ownPacks + packs)) return false;
    const auto wanted = entry.ownPacks + (entry.uses.empty() ? 0 : wholePacks(packs));
    // Fewer packs than the recipes need are kept, down to one.
    entry.adjustment = entry.uses.empty() ? 0 : std::max(entry.adjustment, 1 - wanted);
    // With 3 packs wanted and an adjustment of -5, the adjustment has just been raised to -2,
    // which leaves 1 pack.
    entry.quantity = wanted + entry.adjustment;
    return entry.quantity <= mostPacks;
}

/// In proportion to the packs that each line would take alone. Rounding the running sum loses no cent.
void Basket::sharePrice(const Entry& entry) {
    const auto weightOf = [this](const Line& line) {
        const auto& meal = editMeal(*line.recipe);
        return meal.packsFor(meal.choice(line));
    };
    // Own packs weigh in but go to no meal: one of them beside one line of weight 1, at 500 cents
    // together, leaves 250 on the meal.
    std::int64_t allWeights = entry.ownPacks;
    for (const auto* line : entry.uses) allWeights += weightOf(*line);

    std::int64_t weights = 0;
    Cents shared = 0;
    for (const auto* line : entry.uses) {
        weights += weightOf(*line);
        // Three lines of weight 1 at 500 cents reach 166, 333 and 500, so they get 166, 167 and
        // 167.
        const Cents upToHere = entry.price() * weights / allWeights;
        editMeal(*line->recipe).price += upToHere - std::exchange(shared, upToHere);
    }
}

std::string Basket::query() const {
    std::string products;
    for (const auto& entry : entries_) {
        products += (products.empty() ? "" : ",") + entry.product->id + ':' + std::to_string(entry.quantity);
    }
    // The 100 in front keeps a leading zero: 1205 cents give 105, then "05", and so "12.05".
    const auto cents = std::to_string(100 + total() % 100).substr(1);
    return "products=" + products + "&total=" + std::to_string(total() / 100) + '.' + cents;
}

TavlocoreBasketEntry entryRecord(const Product& product, std::int32_t quantity, const Recipes& recipes) {
    std::vector<std::string> recipeIds;
    for (const auto* recipe : recipes) recipeIds.push_back(recipe->id);
    return {
        .id = product.id,
        .attributes = TavlocoreBasketEntryAttributes{std::move(recipeIds)},
        .selectedItem = product.record,
        .name = product.ingredient->name,
        .status = "active",
        .price = euros(product.price * quantity),
        .unitPrice = euros(product.price),
        .pricePerUnitOfMeasurement = product.pricePerUnit,
        .shareInRecipeCount = static_cast<std::int32_t>(recipes.size()),
    };
}

} // namespace tavlo
