#pragma once

#include "Platform/Tree/View.h"
#include "Platform/Views/Internal/Playback.h"

namespace platform {

/// Lies over a film: the button that plays and pauses, the times, and the track that seeks.
/// Tests find the button as the image "play" or "pause", and the track as the image "track".
View PlaybackControls(const std::shared_ptr<Playback>& playback);

} // namespace platform
