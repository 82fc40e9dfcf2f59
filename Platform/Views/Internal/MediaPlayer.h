#pragma once

#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/Url.h"
#include "Platform/Graphics/Picture.h"

namespace platform {

/// Decodes one film. It starts paused, at its first frame, and no call waits for the film's server.
class MediaPlayer {
public:
    /// Called on the main thread, and never after the player has gone.
    class Delegate {
    public:
        virtual void frameChanged(PictureRef frame) = 0;
        virtual void timeChanged(Seconds position, Seconds duration) = 0;
        virtual void ended() = 0;
        virtual void failed() = 0;

    protected:
        ~Delegate() = default;
    };

    /// Null where films cannot be played.
    static std::unique_ptr<MediaPlayer> make(const Url& url, Delegate& delegate);

    virtual ~MediaPlayer() = default;

    /// A film that has ended starts again.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(Seconds position) = 0;
};

} // namespace platform
