#include "Benchmarks/Support/FrameTiming.h"

#include "Platform/Foundation/UrlSession.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace benchmarks {

using namespace platform;

namespace {

constexpr Point middle{phone.size.width / 2, phone.size.height / 2};

double secondsOf(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start).count();
}

double valueAt(double quantile, std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(std::size_t(std::lround(quantile * double(values.size() - 1))));
}

} // namespace

void FrameTiming::measure(const Action& work) {
    workSeconds_.push_back(secondsOf(work));
}

double FrameTiming::measureScrollFrame() {
    UrlSession::shared().waitUntilIdle(phone.pictureWait);
    measure([&] {
        MainQueue::shared().advance(OffscreenHost::frameTime);
        host_.wheel(middle, {0, -20}, true);
        host_.buildFrame();
        host_.paintFrame();
    });
    return workSeconds_.back();
}

void FrameTiming::measureScrolling(int frames) {
    for (int frame = 0; frame < frames; ++frame) measureScrollFrame();
}

double FrameTiming::secondsAt(double quantile) const {
    return valueAt(quantile, workSeconds_);
}

void skim(OffscreenHost& host) {
    host.wheel(middle, {0, -700}, true);
    host.advance(OffscreenHost::frameTime);
    host.paintFrame();
}

int framesDrawn(OffscreenHost& host, Seconds duration) {
    int frames = 0;
    for (Seconds elapsed{}; elapsed < duration; elapsed += OffscreenHost::frameTime) {
        MainQueue::shared().advance(OffscreenHost::frameTime);
        if (!host.needsFrame()) continue;
        host.buildFrame();
        ++frames;
    }
    return frames;
}

} // namespace benchmarks
