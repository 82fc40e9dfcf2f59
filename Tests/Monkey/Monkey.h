#pragma once

#include "Example/App/Tab.h"
#include "Platform/Hosting/OffscreenHost.h"

#include <random>

namespace example {

/// A shopper who acts at random. What must never happen throws `std::runtime_error`.
class Monkey {
public:
    explicit Monkey(unsigned seed);

    void step();
    /// Closes every page, and checks that no model is left.
    void finish();

private:
    std::size_t below(std::size_t limit) { return random_() % limit; }
    double between(double low, double high) { return low + (high - low) * double(below(10'001)) / 10'000; }
    Point anywhere() { return {between(0, size_.width), between(0, size_.height)}; }

    void restart();
    void act();
    void tap(Point point);
    void swipe();
    void type();
    void checkRest();
    void checkBasket();

    std::mt19937 random_;
    Size size_{390, 844};
    bool delaysAnswers_ = true;
    OffscreenHost host_;
    std::shared_ptr<Navigation> navigation_;
};

} // namespace example
