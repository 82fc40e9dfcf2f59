#include "Benchmarks/Support/FrameTiming.h"

#include "Platform/Foundation/UrlSession.h"
#include "Platform/Rendering/Surface.h"

#include <benchmark/benchmark.h>

#include <cstring>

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

    const auto pixels = host_.surface().pixels();
    copy_.resize(pixels.size());
    const auto copy = [&] {
        std::memcpy(copy_.data(), pixels.data(), pixels.size_bytes());
        benchmark::DoNotOptimize(copy_.data());
    };
    // The second of two, so that the yardstick is not lengthened by cold caches.
    copy();
    copySeconds_.push_back(secondsOf(copy));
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

double FrameTiming::copiesAt(double quantile) const {
    return valueAt(quantile, workSeconds_) / valueAt(0.5, copySeconds_);
}

double FrameTiming::secondsAt(double quantile) const {
    return valueAt(quantile, workSeconds_);
}

double FrameTiming::copyMicroseconds() const {
    return valueAt(0.5, copySeconds_) * 1e6;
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
