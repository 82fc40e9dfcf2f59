#include "Tests/Monkey/Monkey.h"

#include "Example/App/App.h"
#include "tavlocore/Core.h"
#include "tavlocore/CoreScript.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"
#include "tavlocore/ViewModels/MyProductsViewModel.h"

#include <fstream>
#include <sstream>

namespace example {
namespace {

const std::vector<std::string> texts{"", "tom", "rice", "e", "40", "80", "0", "-0.000001", "1e308",
    "99999999999999999999", "%n%s%d%", "🍅👩‍🍳", "寿司 مرحبا", "\u202Eevil\u202C", "e\u0301\u0301\u0301", "\xFF\xC3",
    std::string("a\0b\n\tc", 7), std::string(100'000, 'w')};

/// Drawing the pictures takes longer than all else together. Without them, every picture fails.
void loadSample(bool withPictures) {
    std::ostringstream json;
    json << std::ifstream(TAVLO_SAMPLE_CATALOGUE).rdbuf();
    const auto* pictures = withPictures ? TAVLO_SAMPLE_CATALOGUE : "/nowhere/catalogue.json";
    const auto loaded = loadCatalogueText(json.str(), pictures);
    if (!loaded) throw std::runtime_error(loaded.error);
}

std::int64_t cents(double price) {
    return std::llround(price * 100);
}

} // namespace

Monkey::Monkey(unsigned seed)
    : random_(seed) {
    restart();
}

void Monkey::step() {
    act();
    // Often the next action comes while answers and animations are still on their way.
    host_.advance(Seconds(below(3) ? between(0, 0.05) : between(0, 0.8)));
    if (below(4) == 0) host_.paintFrame();
    if (below(20) == 0) {
        checkRest();
        checkBasket();
    }
}

void Monkey::finish() {
    host_.show({});
    navigation_.reset();
    host_.advance(Seconds(10));
    if (const auto alive = CoreScript::liveModels(); !alive.empty()) {
        throw std::runtime_error("a " + alive.front() + " model is alive after all pages were closed");
    }
    resetCore();
}

void Monkey::restart() {
    finish();
    loadSample(below(10) == 0);
    navigation_ = launch(startScreens()[below(startScreens().size())]);
    setAnswerDelay([this] { return Seconds(delaysAnswers_ && below(2) ? between(0, 0.5) : 0); });
    host_.show(appView(navigation_));
}

void Monkey::act() {
    const auto roll = below(1000);
    const auto controls = host_.controlFrames();
    if (host_.keyboard().inputState() && below(3))
        type();
    else if (roll < 600 && !controls.empty())
        tap(controls[below(controls.size())].center());
    else if (roll < 680)
        tap(anywhere());
    else if (roll < 860)
        swipe();
    else if (roll < 900)
        host_.wheel(anywhere(), {0, between(-2000, 2000)}, below(2));
    else if (roll < 950)
        host_.keyboard().press(KeyCode::escape);
    else if (roll < 970)
        host_.resize(size_ = {between(0, 2000), between(0, 2000)}, between(1, 3));
    else if (roll < 990)
        MainQueue::shared().advance(Seconds(between(1, 3600)));
    else
        restart();
}

void Monkey::tap(Point point) {
    // Now and then twice within one frame.
    for (auto taps = below(10) ? 1 : 2; taps > 0; --taps) {
        host_.pointerDown(point);
        host_.pointerUp(point);
    }
}

void Monkey::swipe() {
    auto point = anywhere();
    const auto stride = below(4) ? Point{0, between(-150, 80)} : Point{between(-120, 120), 0};
    host_.pointerDown(point);
    for (auto moves = 1 + below(4); moves > 0; --moves) {
        host_.advance(OffscreenHost::frameTime * double(1 + below(6)));
        host_.pointerMove(point = point + stride);
    }
    if (below(20))
        host_.pointerUp(point);
    else
        host_.pointerCancel();
}

void Monkey::type() {
    auto& keyboard = host_.keyboard();
    if (below(2)) keyboard.press(KeyCode::selectAll);
    if (below(4))
        keyboard.insert(texts[below(texts.size())]);
    else
        keyboard.press(KeyCode(below(std::size_t(KeyCode::paste) + 1)), {.selects = below(2) == 0});
    if (below(2)) keyboard.endEditing();
}

void Monkey::checkRest() {
    // Longer than any chain of delayed answers, and than the time for which a page waits for a state.
    host_.advance(Seconds(6));
    if (!host_.settle()) throw std::runtime_error("the screen never comes to rest");
}

void Monkey::checkBasket() {
    delaysAnswers_ = false;
    std::int64_t sum = 0;
    const TavlocoreMyProductsViewModel products({});
    if (const auto entries = successData(products.currentState().entries)) {
        for (const auto& entry : *entries) {
            if (const auto record = entry->currentState().basketEntry) sum += cents(record->price);
        }
    }
    const auto total = cents(TavlocoreMyBasketViewModel().currentState().totalPrice);
    delaysAnswers_ = true;
    if (total == sum) return;
    throw std::runtime_error(formatted("the basket costs %d cents and its entries %d", {total, sum}));
}

} // namespace example
