#pragma once

#include "Platform/Hosting/OffscreenHost.h"

namespace benchmarks {

inline constexpr platform::OffscreenOptions phone{.size = {390, 844}, .scale = 2};

/// Times work on a host.
class FrameTiming {
public:
    explicit FrameTiming(platform::OffscreenHost& host)
        : host_(host) {}

    void measure(const platform::Action& work);
    /// Scrolls 20 points a frame. A frame is input, the main queue's work, update, layout and paint. Pictures are
    /// decoded between the frames, as other threads would.
    void measureScrolling(int frames);
    /// One such frame, once the pictures on their way have come. Tells its time in seconds.
    double measureScrollFrame();

    /// 0.5 gives the median.
    double secondsAt(double quantile) const;

private:
    platform::OffscreenHost& host_;
    std::vector<double> workSeconds_;
};

/// Scrolls most of a screen, untimed, and paints it with its pictures.
void skim(platform::OffscreenHost& host);

/// The frames that a window would draw in `duration`.
int framesDrawn(platform::OffscreenHost& host, platform::Seconds duration);

} // namespace benchmarks
