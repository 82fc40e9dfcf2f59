#pragma once

#include "Example/App/Tab.h"
#include "Platform/Hosting/OffscreenHost.h"
#include "Tests/Monkey/BasketFacts.h"
#include "Tests/Monkey/CatalogueFacts.h"
#include "tavlocore/Core.h"

#include <deque>
#include <random>
#include <set>

namespace example {

/// A mistake that a test plants, to see that the check meant to find it does.
enum class PlantedFault { none,
    packs,
    shares,
    address,
    shownTotal,
    keptModel,
    restless };

/// A shopper who acts at random, over a world drawn from the seed: the catalogue, the window, how slowly the core
/// answers. What must never happen throws `std::runtime_error`, which tells the world and the last steps.
class Monkey {
public:
    explicit Monkey(unsigned seed, PlantedFault fault = PlantedFault::none);
    ~Monkey();

    void step();
    /// Closes every page, and checks that no model is left.
    void finish();

    /// The catalogue, the window and the core's pace, on one line.
    const std::string& world() const { return world_; }

private:
    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : random_() % limit; }
    double between(double low, double high) { return low + (high - low) * double(below(10'001)) / 10'000; }
    Point anywhere() { return {between(0, size_.width), between(0, size_.height)}; }

    void drawWorld();
    void loadCatalogue(bool withPages);
    void restart();
    void act();
    void tap(Point point);
    void swipe();
    void type();
    void note(std::string action);
    /// Sets the run's pace again, after a look at the core with instant answers.
    void keepPace();

    /// Lets every answer come, with the core answering at once, and checks all that can be seen at rest.
    void checkAtRest();
    /// What the core says of the basket, asked with no delay.
    BasketFacts readBasket(BasketFacts (*read)() = &BasketFacts::read);
    void checkBasket(const BasketFacts& basket);
    /// Runs a check, and fails with its complaint.
    void judge(const std::function<void()>& check) const;
    [[noreturn]] void fail(const std::string& what) const;

    std::mt19937 random_;
    PlantedFault fault_;
    std::string world_;
    std::deque<std::string> lastSteps_;
    Size size_{390, 844};
    AnswerPace pace_;
    std::string catalogue_;
    CatalogueFacts facts_;
    BasketFacts lastBasket_;
    std::set<std::string> setByHand_;
    bool mayHoldOwnPacks_ = false;
    OffscreenHost host_;
    std::shared_ptr<Navigation> navigation_;
    /// What the planted `keptModel` holds on to.
    std::shared_ptr<void> kept_;
};

} // namespace example
