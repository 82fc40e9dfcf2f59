#pragma once

#include "Platform/Views/Internal/MediaPlayer.h"
#include "Platform/Views/Internal/WebPage.h"

#include <QtGlobal>

// The web engine and the decoders double a program's start-up time and memory. So each stands behind a small library
// beside this one, which is loaded on first use. These are their entry points; the caller owns the result.

extern "C" {
Q_DECL_EXPORT platform::WebPage* platformMakeWebPage(const platform::Window& window, const platform::Action& onChange);
Q_DECL_EXPORT platform::MediaPlayer* platformMakeMediaPlayer(
    const platform::Url& url, platform::MediaPlayer::Delegate& delegate);
}
