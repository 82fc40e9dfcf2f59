#pragma once

#include "Platform/Foundation/MainQueue.h"
#include "Platform/Hosting/Host.h"
#include "Platform/Hosting/Query.h"

#include <filesystem>

namespace platform {

class Box;

struct OffscreenOptions {
    Size size{390, 844};
    double scale = 1;
    EdgeInsets safeArea{};
    /// How long to wait, in real time, for pictures that are on their way.
    std::chrono::milliseconds pictureWait{20'000};
};

/// Views without a window, for tests and screenshots. It moves the main queue's clock by hand.
/// What is asked of a view that isn't there throws `std::runtime_error`, with what is there instead.
class PLATFORM_API OffscreenHost : public Host {
public:
    static constexpr Seconds frameTime{1.0 / 60};

    explicit OffscreenHost(View content = {}, OffscreenOptions options = {});

    /// Replaces the content, and flushes.
    void show(View content);

    // Time

    /// Runs the work that is due and builds frames until nothing is left to do at this instant. Tells whether it ended.
    bool flush();
    /// Lets `duration` pass, frame by frame while something moves.
    void advance(Seconds duration);
    /// Lets time pass while an animation or a scroll runs out, and no longer. Tells whether the screen came to rest.
    bool settle();

    // Real time, in which web pages and films live. They stay blank until the first wait. The clock stands still.

    /// Tells whether `condition` came to hold within `limit`.
    bool waitUntil(const std::function<bool()>& condition, Seconds limit = Seconds(60));
    /// Until each web view has drawn its page and each video player in sight has a frame, or has failed.
    bool waitForEmbeddedContent(Seconds limit = Seconds(60));

    // Looking. Views that are scrolled out of sight count, unless a lazy container has put them away.

    bool shows(const Query& query) const { return count(query) > query.index; }
    std::size_t count(const Query& query) const;
    /// In the window.
    Rect frame(const Query& query) const;
    /// The whole text of a view.
    std::string text(const Query& query) const;
    std::vector<std::string> texts() const;
    std::vector<std::string> imageNames() const;
    /// The part in sight of each button, field and other view that answers taps.
    std::vector<Rect> controlFrames() const;

    Color pixel(Point point);
    bool savePng(const std::filesystem::path& path);

    // Acting. Each settles afterwards.

    /// Scrolls to the view if need be. Throws when nothing would answer, or something else would receive the tap.
    void tap(const Query& query);
    void tapAt(Point point);
    /// The finger rests before it lets go, so nothing coasts.
    void drag(Point from, Point distance);
    /// The finger lets go on the move.
    void fling(Point from, Point distance);
    /// Brings the view to the middle of the scroll views around it, as far as they go.
    void reveal(const Query& query);
    /// Character by character, into the field that was tapped. Throws when no field has the keyboard.
    void type(std::string_view text);
    /// Tells whether a view took the key.
    bool press(KeyCode key, KeyModifiers modifiers = {});

private:
    Box& find(const Query& query) const;
    void swipe(Point from, Point distance, Seconds rest);

    std::chrono::milliseconds pictureWait_;
};

} // namespace platform
