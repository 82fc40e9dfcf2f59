#pragma once

#include "Example/App/App.h"
#include "Platform/Hosting/OffscreenHost.h"

#include <QPointF>

namespace benchmarks {

/// The same app offscreen, on the window's size and scale, which tells where the window shows a view. It follows the
/// window's steps so as to show the same pages.
class Guide {
public:
    static constexpr platform::Size size{390, 844};

    void start(std::string_view screen);
    /// The middle of the view, in points.
    QPointF where(const platform::Query& query) const;
    void tap(const platform::Query& query) { host_.tap(query); }
    void type(std::string_view text) { host_.type(text); }
    void goBack();
    const std::string& title() const { return navigation_->title(); }

private:
    platform::OffscreenHost host_{{}, {.size = size, .scale = 2}};
    std::shared_ptr<platform::Navigation> navigation_;
};

} // namespace benchmarks
