/*
 * Drives one media player and publishes what it reports. The wish to play is kept apart from the
 * player, so play and seek work before open has made one.
 */
#include "Platform/Views/Internal/Playback.h"

namespace platform {

void Playback::open() {
    if (player_ || hasFailed()) return;
    player_ = MediaPlayer::make(url_, *this);
    if (!player_) return failed();
    // Play may have been asked for before there was a player.
    if (isPlaying()) player_->play();
}

void Playback::play() {
    isPlaying_ = true;
    revealControls();
    if (player_) player_->play();
}

void Playback::pause() {
    if (!isPlaying()) return;
    isPlaying_ = false;
    if (player_) player_->pause();
}

void Playback::seek(double progress) {
    // Until the duration is known this is zero, whatever the progress.
    position_ = duration() * std::min(1.0, nonNegative(progress));
    revealControls();
    if (player_) player_->seek(position());
}

void Playback::revealControls() {
    constexpr Seconds moment{2.5};
    wasJustUsed_ = true;
    // Each use starts the moment anew; an earlier timer would hide the controls too soon.
    hiding_.cancel();
    hiding_ = MainQueue::shared().asyncAfter(moment, [this] { wasJustUsed_ = false; });
}

void Playback::timeChanged(Seconds position, Seconds duration) {
    position_ = position;
    duration_ = duration;
}

void Playback::failed() {
    isPlaying_ = false;
    hasFailed_ = true;
}

} // namespace platform
