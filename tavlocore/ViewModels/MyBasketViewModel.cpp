/*
 * Publishes the basket's counts and total, and hands the basket over to the checkout. Commands
 * answer through callbacks given to the runtime, which read the session and capture nothing of the
 * model, so they still work when it has gone. Aborting a hand-over changes the basket at once and
 * then answers as a refresh does.
 */
#include "tavlocore/ViewModels/MyBasketViewModel.h"

#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"
#include "tavlocore/Saturated.h"

namespace tavlo {

namespace {

/// A basket that cannot be had is absent, which callers take for the initial status.
void answerWithBasket(TavlocoreBasketCompletion completion) {
    // Whether the request fails is settled now, but the basket is read only when the answer runs,
    // so the completion gets its status and total as they are then.
    if (runtime().fateOf(Request::command) == Fate::failed) {
        runtime().answer([completion = std::move(completion)] {
            if (completion) completion(nullptr);
        });
        return;
    }
    runtime().answer([completion = std::move(completion)] {
        const auto& basket = *session().basket;
        const auto status =
            basket.isHandedOver() ? TavlocoreBasketStatus::transferring : TavlocoreBasketStatus::initial;
        if (completion) completion(makeRef(TavlocoreBasket{TavlocoreBasketAttributes{status, euros(basket.total())}}));
    });
}

} // namespace

TavlocoreMyBasketViewModel::TavlocoreMyBasketViewModel()
    : ContractViewModel(kind) {
    follow(session().basket.changes());
    fetch();
}

void TavlocoreMyBasketViewModel::transferBasketIfPossibleNavigationFunction(TavlocoreNavigationFunction navigate) {
    if (!accepts("transferBasketIfPossibleNavigationFunction", {}, navigate)) return;
    // A failed transfer never calls back: the shopper gives up on the wait.
    if (runtime().fateOf(Request::command) == Fate::failed) return;
    // Decided on arrival, so that the address tells of the basket that the shopper then has.
    runtime().answer([navigate = std::move(navigate)] {
        const auto& checkout = session().catalogue().checkout;
        // Without a function to call, a checkout or an entry, the basket stays as it is and
        // nothing is tracked.
        if (!navigate || !checkout || session().basket->entries().empty()) return;
        std::string address;
        // The change yields the address as well, so navigation has to come after it.
        session().basket.change([&](Basket& basket) { address = basket.handOver(*checkout); });
        runtime().track("basket.transfer", {.total_amount = decimalText(euros(session().basket->total()), 2)});
        navigate(address);
    });
}

void TavlocoreMyBasketViewModel::refreshBasketCompletion(TavlocoreBasketCompletion completion) {
    if (accepts("refreshBasketCompletion", {}, completion)) answerWithBasket(std::move(completion));
}

void TavlocoreMyBasketViewModel::abortTransferringBasketCompletion(TavlocoreBasketCompletion completion) {
    if (!accepts("abortTransferringBasketCompletion", {}, completion)) return;
    // Done before the fate of the answer is known, so the basket is changed even when the
    // completion then gets null.
    session().basket.change([](Basket& basket) { basket.abortHandOver(); });
    answerWithBasket(std::move(completion));
}

void TavlocoreMyBasketViewModel::publish() {
    const auto& basket = *session().basket;
    uiState.update({
        .recipeCount = saturated(basket.recipes().size()),
        .totalPrice = euros(basket.total()),
        .productCount = saturated(basket.entries().size()),
        .basketStatus =
            basket.entries().empty() ? TavlocoreComponentUiState::empty : TavlocoreComponentUiState::success,
    });
}

} // namespace tavlo
