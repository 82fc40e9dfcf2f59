#include "Tests/Monkey/Monkey.h"

#include "Example/App/App.h"
#include "Tests/Monkey/Checks.h"
#include "Tests/Monkey/MadeUpCatalogue.h"
#include "tavlocore/Core.h"
#include "tavlocore/CoreScript.h"
#include "tavlocore/ViewModels/MyBasketViewModel.h"

#include <fstream>
#include <sstream>

namespace example {
namespace {

const std::vector<std::string> texts{"", "tom", "rice", "e", "40", "80", "0", "-0.000001", "1e308",
    "99999999999999999999", "%n%s%d%", "🍅👩‍🍳", "寿司 مرحبا", "\u202Eevil\u202C", "e\u0301\u0301\u0301", "\xFF\xC3",
    std::string("a\0b\n\tc", 7), std::string(100'000, 'w')};

/// How many steps a failure tells of.
constexpr std::size_t remembered = 12;

std::string sampleText() {
    std::ostringstream json;
    json << std::ifstream(TAVLO_SAMPLE_CATALOGUE).rdbuf();
    return json.str();
}

/// A view that answers each change of its state with another, as an update that causes itself would.
struct Restless {
    View body(Context& context) const {
        const auto changes = context.state(0);
        const auto next = [changes] { changes.set(changes.get() + 1); };
        return Text(std::to_string(changes.get() % 2)) | onAppear(next) | onChange(changes.get(), next);
    }
};

/// The title of the item selector that adds a product for no recipe.
constexpr auto standaloneSelector = "Add a product";

} // namespace

Monkey::Monkey(unsigned seed, PlantedFault fault)
    : random_(seed)
    , fault_(fault) {
    drawWorld();
    restart();
}

Monkey::~Monkey() {
    host_.show({});
    navigation_.reset();
    kept_.reset();
    MainQueue::shared().clear();
    resetCore();
}

void Monkey::drawWorld() {
    const bool madeUp = below(3) != 0;
    // As many small catalogues as large ones: 1 to 10,000 recipes, evenly on a logarithmic scale.
    const auto recipes = int(std::lround(std::pow(10'000.0, between(0, 1))));
    catalogue_ = madeUp ? madeUpCatalogue(random_, recipes) : sampleText();
    facts_ = CatalogueFacts::read(catalogue_);
    size_ = {std::round(between(320, 2000)), std::round(between(480, 2000))};
    const auto scale = between(1, 3);
    // A quarter of the runs answer at once, and half of the others now and then fail or never answer.
    const bool isSlow = below(4) != 0;
    const bool isFaulty = isSlow && below(2) == 0;
    pace_ = {
        .latency = Seconds(isSlow ? between(0, 2) : 0),
        .jitter = isSlow ? between(0, 1) : 0,
        .failures = isFaulty ? between(0, 0.3) : 0,
        .losses = isFaulty ? between(0, 0.1) : 0,
    };
    const bool embedded = below(5) == 0;
    host_.resize(size_, scale);
    if (embedded) host_.showEmbeddedContent();

    std::ostringstream world;
    world << (madeUp ? "a made-up catalogue of " + std::to_string(recipes) + " recipes" : "the sample catalogue")
          << ", " << size_.width << " x " << size_.height << " at scale " << scale << ", answers after "
          << pace_.latency.count() << " s give or take " << pace_.jitter * 100 << " %, " << pace_.failures * 100
          << " % failing and " << pace_.losses * 100 << " % lost" << (embedded ? ", embedded content on" : "");
    world_ = world.str();
}

void Monkey::step() {
    act();
    // Often the next action comes while answers and animations are still on their way.
    host_.advance(Seconds(below(3) ? between(0, 0.05) : between(0, 0.8)));
    // A frame that asks for another at the same instant, again and again, keeps the screen from ever resting.
    if (!host_.flush()) fail("the screen never comes to rest: each frame asks for another");
    // Taps need the layout, not pixels. Frames are painted now and then, and at each rest, for what breaks in painting.
    if (below(10) == 0) host_.paintFrame();
    if (host_.shows(standaloneSelector)) mayHoldOwnPacks_ = true;
    checkBasket(readBasket());
    if (below(20) == 0) checkAtRest();
}

void Monkey::finish() {
    host_.show({});
    navigation_.reset();
    host_.advance(Seconds(10));
    if (const auto alive = CoreScript::liveModels(); !alive.empty())
        fail("a " + alive.front() + " model is alive after all pages were closed");
}

void Monkey::loadCatalogue(bool withPages) {
    note(withPages ? "reload the catalogue with pages open" : "load the catalogue");
    // Pictures are drawn only now and then: drawing them takes longer than all else together.
    const auto folder = std::filesystem::path(TAVLO_SAMPLE_CATALOGUE).parent_path();
    const auto file = below(10) == 0 ? folder / "catalogue.json" : folder / "nowhere" / "catalogue.json";
    if (const auto loaded = loadCatalogueText(catalogue_, file); !loaded) fail(loaded.error);
    lastBasket_ = {};
    setByHand_.clear();
    mayHoldOwnPacks_ = false;
}

void Monkey::restart() {
    finish();
    resetCore();
    keepPace();
    loadCatalogue(false);
    const auto& screen = startScreens()[below(startScreens().size())];
    note("open " + screen.name);
    navigation_ = launch(screen);
    const View app = appView(navigation_);
    host_.show(fault_ == PlantedFault::restless ? ZStack(app, Restless{}) : app);
    if (fault_ == PlantedFault::keptModel) kept_ = std::make_shared<TavlocoreMyBasketViewModel>();
}

void Monkey::act() {
    const auto roll = below(1000);
    const auto controls = host_.controlFrames();
    if (host_.keyboard().inputState() && below(3)) {
        type();
    } else if (roll < 600 && !controls.empty()) {
        tap(controls[below(controls.size())].center());
    } else if (roll < 650) {
        tap(anywhere());
    } else if (roll < 700 && navigation_->canGoBack()) {
        // Most often while the page still waits for answers.
        note("go back");
        navigation_->goBack();
    } else if (roll < 860) {
        swipe();
    } else if (roll < 900) {
        note("wheel");
        host_.wheel(anywhere(), {0, between(-2000, 2000)}, below(2));
    } else if (roll < 950) {
        note("escape");
        host_.keyboard().press(KeyCode::escape);
    } else if (roll < 970) {
        const auto scale = between(1, 3);
        host_.resize(size_ = {between(0, 2000), between(0, 2000)}, scale);
        note("resize to " + std::to_string(size_.width) + " x " + std::to_string(size_.height));
    } else if (roll < 994) {
        note("wait");
        MainQueue::shared().advance(Seconds(between(1, 3600)));
    } else if (roll < 998) {
        loadCatalogue(true);
    } else {
        restart();
    }
}

void Monkey::tap(Point point) {
    // Now and then twice within one frame.
    const auto taps = below(10) ? 1 : 2;
    note("tap " + std::to_string(taps) + " x at " + std::to_string(int(point.x)) + ", " + std::to_string(int(point.y)));
    for (auto left = taps; left > 0; --left) {
        host_.pointerDown(point);
        host_.pointerUp(point);
    }
}

void Monkey::swipe() {
    auto point = anywhere();
    const auto stride = below(4) ? Point{0, between(-150, 80)} : Point{between(-120, 120), 0};
    note("swipe from " + std::to_string(int(point.x)) + ", " + std::to_string(int(point.y)));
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
    note("type");
    auto& keyboard = host_.keyboard();
    if (below(2)) keyboard.press(KeyCode::selectAll);
    if (below(4))
        keyboard.insert(texts[below(texts.size())]);
    else
        keyboard.press(KeyCode(below(std::size_t(KeyCode::paste) + 1)), {.selects = below(2) == 0});
    if (below(2)) keyboard.endEditing();
}

void Monkey::note(std::string action) {
    lastSteps_.push_back(std::move(action));
    if (lastSteps_.size() > remembered) lastSteps_.pop_front();
}

void Monkey::keepPace() {
    // A new seed each time, or the same few draws would come again after every look at the basket.
    auto pace = pace_;
    pace.seed = random_();
    setAnswerPace(pace);
}

void Monkey::checkAtRest() {
    // Longer than the time for which a page waits for a state, and than most chains of answers.
    host_.advance(Seconds(6));
    for (int waits = 0; isAnswering() && waits < 30; ++waits) host_.advance(Seconds(1));
    if (isAnswering()) fail("answers are still coming after half a minute");
    if (!host_.settle()) fail("the screen never comes to rest");
    host_.paintFrame();
    const auto basket = readBasket(&BasketFacts::readWithAddress);
    auto shown = basket;
    if (fault_ == PlantedFault::shownTotal) shown.total += 1;
    auto handedOver = basket;
    if (fault_ == PlantedFault::address && !handedOver.address.empty()) handedOver.address.pop_back();
    judge([&] {
        // A failed or lost answer may leave a total on screen as it was.
        if (pace_.failures == 0 && pace_.losses == 0) checkShownTotals(host_, shown);
        checkAddress(handedOver);
    });
}

BasketFacts Monkey::readBasket(BasketFacts (*read)()) {
    setAnswerPace({});
    auto basket = read();
    keepPace();
    return basket;
}

void Monkey::checkBasket(const BasketFacts& basket) {
    // A product whose packs changed while its recipes and their guests did not was set by hand.
    const auto usesOf = [](const BasketFacts& facts, const BasketFacts::Entry& entry) {
        std::vector<std::pair<std::string, std::int32_t>> uses;
        for (const auto& id : entry.recipeIds) {
            const auto* recipe = facts.findRecipe(id);
            uses.emplace_back(id, recipe ? recipe->guests : 0);
        }
        return uses;
    };
    std::set<std::string> stillHeld;
    for (const auto& entry : basket.entries) {
        stillHeld.insert(entry.productId);
        for (const auto& before : lastBasket_.entries) {
            const bool isSame = before.productId == entry.productId;
            if (isSame && before.packs != entry.packs && usesOf(lastBasket_, before) == usesOf(basket, entry))
                setByHand_.insert(entry.productId);
        }
    }
    std::erase_if(setByHand_, [&](const std::string& id) { return !stillHeld.contains(id); });
    lastBasket_ = basket;

    auto judged = basket;
    if (fault_ == PlantedFault::packs) {
        for (auto& entry : judged.entries) {
            if (!entry.recipeIds.empty() && !setByHand_.contains(entry.productId)) entry.packs = 0;
        }
    }
    if (fault_ == PlantedFault::shares && !judged.recipes.empty()) judged.recipes.front().share += 1;
    judge([&] {
        checkPacks(judged, facts_, setByHand_);
        checkShares(judged, mayHoldOwnPacks_);
    });
}

void Monkey::judge(const std::function<void()>& check) const {
    try {
        check();
    } catch (const std::runtime_error& error) {
        fail(error.what());
    }
}

void Monkey::fail(const std::string& what) const {
    std::string story = what + "\n  in " + world_ + "\n  after:";
    for (const auto& action : lastSteps_) story += "\n    " + action;
    throw std::runtime_error(story);
}

} // namespace example
