/*
 * Holds the state of one film as published values that views read, and passes commands on to a
 * media player made by open. The player reports back through the private delegate methods, which
 * write the same values.
 */
#pragma once

#include "Platform/Observation/ObservableObject.h"
#include "Platform/Views/Internal/MediaPlayer.h"

namespace platform {

/// The state of one film in a video player.
class Playback final : public ObservableObject, private MediaPlayer::Delegate {
public:
    explicit Playback(Url url)
        : url_(std::move(url)) {}
    // The waiting work captures this object, so it must not run after it.
    ~Playback() { hiding_.cancel(); }

    const Url& url() const { return url_; }
    const PictureRef& frame() const { return frame_.get(); }
    Seconds position() const { return position_.get(); }
    Seconds duration() const { return duration_.get(); }
    /// From 0 to 1.
    double progress() const { return duration() > Seconds{} ? std::clamp(position() / duration(), 0.0, 1.0) : 0; }
    bool isPlaying() const { return isPlaying_.get(); }
    bool hasFailed() const { return hasFailed_.get(); }
    // A paused, ended or failed film keeps its controls; a playing one shows them only until the
    // timer from revealControls runs out.
    bool showsControls() const { return !isPlaying() || wasJustUsed_.get(); }

    /// Makes the player, the first time.
    void open();
    void play();
    void pause();
    void seek(double progress);
    /// Shows the controls of a playing film for a moment.
    void revealControls();

private:
    void frameChanged(PictureRef frame) override { frame_ = std::move(frame); }
    void timeChanged(Seconds position, Seconds duration) override;
    void ended() override { isPlaying_ = false; }
    void failed() override;

    Url url_;
    Published<PictureRef> frame_{this};
    Published<Seconds> position_{this};
    Published<Seconds> duration_{this};
    Published<bool> isPlaying_{this};
    Published<bool> hasFailed_{this};
    Published<bool> wasJustUsed_{this};
    // Starts with an empty action, so there is an item to cancel before the controls are first
    // revealed.
    WorkItem hiding_{Action()};
    // Declared last and so destroyed first, while the values its callbacks write to still exist.
    std::unique_ptr<MediaPlayer> player_;
};

} // namespace platform
