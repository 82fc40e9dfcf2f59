#include "Benchmarks/Support/FrameTiming.h"
#include "Platform/UI.h"

#include <benchmark/benchmark.h>

namespace benchmarks {
namespace {

using namespace platform;

constexpr int scrolledFrames = 600;

View card(const PictureRef& picture, std::size_t index) {
    const auto title = Text("Card number " + std::to_string(index)) | foregroundColor(Color::white) | padding(10);
    const auto photo = ZStack({.alignment = bottomLeading},
        Image(picture).resizable() | scaledToFill() | frame({.width = 180, .height = 220}) | clipped(),
        LinearGradient{Color::clear, Color::black.opacity(0.3)}, title);
    const auto price = HStack(Text("3.50 €"), Spacer(), Button({}, Text("Add"))) | padding(10) | frame({.height = 70});
    const auto outline = RoundedRectangle(12);
    return VStack({.spacing = 0}, photo, price) | frame({.width = 180, .height = 290}) | clipShape(outline)
        | overlay(outline.stroke(Color::gray));
}

void lazyGridScroll(benchmark::State& state) {
    const auto picture = Picture::decode(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400"><path d="M0 0H400V400H0z" fill="#c84"/>)"
        R"(<circle cx="200" cy="200" r="120" fill="#fed"/></svg>)");
    const ForEach cards(std::size_t(state.range(0)), [picture](std::size_t index) { return card(picture, index); });

    for ([[maybe_unused]] auto iteration : state) {
        OffscreenHost host(ScrollView(LazyVGrid({.columns = 2}, cards)), phone);
        FrameTiming timing(host);
        timing.measureScrolling(scrolledFrames / 2);
        state.counters["nodes_halfway"] = double(host.nodeCount());
        timing.measureScrolling(scrolledFrames / 2);
        state.counters["nodes_at_end"] = double(host.nodeCount());
        state.counters["median_frame_ms"] = timing.secondsAt(0.5) * 1e3;
        host.settle();
        state.counters["idle_frames"] = framesDrawn(host, Seconds(10));
    }
}
BENCHMARK(lazyGridScroll)->Arg(100)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A ring of 40 points, which are 80 pixels, turning in the middle of the screen.
struct Spinner {
    View body(Context& context) const {
        const auto isTurning = context.state(false);
        const auto start = [isTurning] {
            withAnimation(Animation::linear(Seconds(0.5)).repeatForever(false), [&] { isTurning.set(true); });
        };
        return Circle().trim(0, 0.3).stroke(Color::blue, 4) | rotationEffect(degrees(isTurning.get() ? 360 : 0))
            | frame({.width = 40, .height = 40}) | onAppear(start);
    }
};

void spinnerFrame(benchmark::State& state) {
    OffscreenHost host(Spinner(), phone);
    host.paintFrame();
    int widest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        host.advance(OffscreenHost::frameTime);
        for (const auto& area : host.paintFrame()) widest = std::max({widest, area.width(), area.height()});
    }
    state.counters["widest_repaint_px"] = widest;
}
BENCHMARK(spinnerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace benchmarks
