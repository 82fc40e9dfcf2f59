#include "tavlocore/Internal/Basket.h"

#include <algorithm>

namespace tavlo {

Recipes Entry::recipes() const {
    Recipes found;
    for (const auto* line : uses) {
        if (found.empty() || found.back() != line->recipe) found.push_back(line->recipe);
    }
    return found;
}

bool Basket::contains(const Recipe& recipe) const {
    const auto* found = findMeal(recipe);
    return found && found->count(LineStatus::added) > 0;
}

const Entry* Basket::findEntry(std::string_view productId) const {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.product->id == productId; });
    return found == entries_.end() ? nullptr : &*found;
}

const Meal* Basket::findMeal(const Recipe& recipe) const {
    const auto found = meals_.find(&recipe);
    return found == meals_.end() ? nullptr : &found->second;
}

Meal Basket::meal(const Recipe& recipe) const {
    const auto* found = findMeal(recipe);
    return found ? *found : Meal(recipe, recipe.guests);
}

Choice Basket::choice(const Line& line) const {
    const auto* found = findMeal(*line.recipe);
    return found ? found->choice(line) : meal(*line.recipe).choice(line);
}

Cents Basket::total() const {
    Cents sum = 0;
    for (const auto& entry : entries_) sum += entry.price();
    return sum;
}

void Basket::open(const Recipe& recipe, std::int32_t guests) {
    if (auto& meal = editMeal(recipe); !contains(recipe) && !meal.isPlanned) meal = Meal(recipe, guests);
}

void Basket::setGuests(const Recipe& recipe, std::int32_t guests) {
    editMeal(recipe).guests = guests;
    settle();
}

void Basket::addProposed(const Recipe& recipe) {
    for (auto& choice : editMeal(recipe).choices) {
        if (choice.status == LineStatus::proposed) choice.status = LineStatus::added;
    }
    settle(&recipe);
}

void Basket::addPlanned(const Recipe& recipe, std::int32_t guests) {
    auto& meal = editMeal(recipe);
    // The plan was priced with the proposed products, not with what was tried out in the recipe's details.
    if (!contains(recipe)) meal = Meal(recipe, guests);
    meal.guests = guests;
    meal.isPlanned = true;
    addProposed(recipe);
}

void Basket::remove(const Recipe& recipe) {
    auto& meal = editMeal(recipe);
    meal = Meal(recipe, meal.guests);
    settle();
}

void Basket::add(const Line& line) {
    if (auto& choice = editMeal(*line.recipe).choice(line); choice.product) choice.status = LineStatus::added;
    settle(line.recipe);
}

void Basket::ignore(const Line& line) {
    auto& status = editMeal(*line.recipe).choice(line).status;
    if (!isSetAside(status)) status = status == LineStatus::added ? LineStatus::deleted : LineStatus::ignored;
    settle();
}

void Basket::choose(const Line& line, const Product& product) {
    auto& choice = editMeal(*line.recipe).choice(line);
    choice.product = &product;
    if (isSetAside(choice.status)) choice.status = LineStatus::added;
    settle(line.recipe);
}

void Basket::addOnItsOwn(const Product& product) {
    auto& entry = editEntry(product);
    entry.ownPacks = std::min(entry.ownPacks + 1, maximumPacks);
    settle();
}

void Basket::setQuantity(std::string_view productId, std::int32_t quantity) {
    const auto* found = findEntry(productId);
    if (!found) return;
    auto& entry = editEntry(*found->product);
    quantity = std::min(quantity, maximumPacks);
    if (quantity == 0 || entry.uses.empty()) {
        for (const auto* line : entry.uses) editMeal(*line->recipe).choice(*line).status = LineStatus::deleted;
        entry.ownPacks = quantity;
    } else {
        entry.adjustment += quantity - entry.quantity;
    }
    settle();
}

void Basket::replace(std::string_view productId, const Product& replacement) {
    const auto* found = findEntry(productId);
    if (!found || found->product == &replacement) return;
    auto& entry = editEntry(*found->product);
    for (const auto* line : entry.uses) editMeal(*line->recipe).choice(*line).product = &replacement;
    if (findEntry(replacement.id)) {
        editEntry(replacement).ownPacks += std::exchange(entry.ownPacks, 0);
    } else {
        entry = {.product = &replacement, .ownPacks = entry.ownPacks};
    }
    settle();
}

std::string Basket::handOver(const std::string& checkout) {
    handedOver_ = query();
    auto address = checkout;
    const auto fragment = std::min(address.find('#'), address.size());
    return address.insert(fragment, (address.find('?') < fragment ? '&' : '?') + *handedOver_);
}

Meal& Basket::editMeal(const Recipe& recipe) {
    return meals_.try_emplace(&recipe, recipe, recipe.guests).first->second;
}

Entry& Basket::editEntry(const Product& product) {
    const auto found = std::ranges::find(entries_, &product, &Entry::product);
    return found == entries_.end() ? entries_.emplace_back(Entry{.product = &product}) : *found;
}

void Basket::settle(const Recipe* changed) {
    for (const auto* recipe : recipes_) editMeal(*recipe).price = 0;
    if (changed && std::ranges::find(recipes_, changed) == recipes_.end()) recipes_.push_back(changed);
    std::erase_if(recipes_, [this](const Recipe* recipe) { return !contains(*recipe); });

    for (auto& entry : entries_) entry.uses.clear();
    for (const auto* recipe : recipes_) {
        for (const auto& choice : editMeal(*recipe).choices) {
            if (choice.status == LineStatus::added) editEntry(*choice.product).uses.push_back(choice.line);
        }
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.uses.empty() && entry.ownPacks == 0; });
    for (auto& entry : entries_) {
        settleQuantity(entry);
        sharePrice(entry);
    }
    if (handedOver_ && *handedOver_ != query()) handedOver_.reset();
}

void Basket::settleQuantity(Entry& entry) {
    double packs = 0;
    for (const auto* line : entry.uses) packs += line->packsOf(*entry.product, editMeal(*line->recipe).guests);
    entry.ownPacks = std::min(entry.ownPacks, maximumPacks);
    const auto wanted = std::min(entry.ownPacks + (entry.uses.empty() ? 0 : wholePacks(packs)), maximumPacks);
    entry.adjustment = entry.uses.empty() ? 0 : std::clamp(entry.adjustment, 1 - wanted, maximumPacks - wanted);
    entry.quantity = wanted + entry.adjustment;
}

/// In proportion to the packs that each line would take alone. Rounding the running sum loses no cent.
void Basket::sharePrice(const Entry& entry) {
    const auto weightOf = [this](const Line& line) {
        const auto& meal = editMeal(*line.recipe);
        return meal.packsFor(meal.choice(line));
    };
    std::int64_t allWeights = entry.ownPacks;
    for (const auto* line : entry.uses) allWeights += weightOf(*line);

    std::int64_t weights = 0;
    Cents shared = 0;
    for (const auto* line : entry.uses) {
        weights += weightOf(*line);
        const Cents upToHere = entry.price() * weights / allWeights;
        editMeal(*line->recipe).price += upToHere - std::exchange(shared, upToHere);
    }
}

std::string Basket::query() const {
    std::string products;
    for (const auto& entry : entries_) {
        products += (products.empty() ? "" : ",") + entry.product->id + ':' + std::to_string(entry.quantity);
    }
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
