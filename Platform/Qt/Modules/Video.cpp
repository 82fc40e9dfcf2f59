#include "Platform/Qt/Modules.h"
#include "Platform/Qt/Pictures/QtPicture.h"
#include "Platform/Qt/Strings.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {
namespace {

using std::chrono::milliseconds;

/// Qt opens a film within `setSource`, however long its server takes. So the player has a thread of its own.
class ThreadedPlayer final : public QObject, public MediaPlayer {
public:
    ThreadedPlayer(const Url& url, Delegate& delegate)
        : delegate_(delegate)
        , source_(toQString(url.string())) {
        // The decoder crashes on an output that has no device.
        const bool hasSpeakers = !QMediaDevices::audioOutputs().isEmpty();
        sink_->moveToThread(thread_);
        thread_->start();
        // A player that is moved to a thread leaves its timers behind.
        QMetaObject::invokeMethod(sink_, [&] { makePlayer(hasSpeakers); }, Qt::BlockingQueuedConnection);
        listen();
        post([source = source_](QMediaPlayer& player) {
            player.setSource(source);
            player.pause();
        });
    }

    ~ThreadedPlayer() override {
        const auto patience = source_.isLocalFile() ? QDeadlineTimer(QDeadlineTimer::Forever) : milliseconds(100);
        connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
        thread_->quit();
        // A thread that still waits for its server is left to end by itself.
        if (thread_->wait(patience)) delete thread_;
    }

    void play() override { post(&QMediaPlayer::play); }
    void pause() override { post(&QMediaPlayer::pause); }

    void seek(Seconds position) override {
        post([target = std::chrono::round<milliseconds>(position).count()](QMediaPlayer& player) {
            if (player.playbackState() == QMediaPlayer::StoppedState) player.pause();
            player.setPosition(target);
        });
    }

private:
    void makePlayer(bool hasSpeakers) {
        player_ = new QMediaPlayer;
        sink_->setParent(player_);
        player_->setVideoSink(sink_);
        if (hasSpeakers) player_->setAudioOutput(new QAudioOutput(player_));
        connect(thread_, &QThread::finished, player_, &QObject::deleteLater);
    }

    void post(std::function<void(QMediaPlayer&)> work) {
        QMetaObject::invokeMethod(player_, [player = player_, work = std::move(work)] { work(*player); });
    }

    void listen() {
        connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) { show(frame); });
        connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
            duration_ = milliseconds(duration);
            delegate_.timeChanged({}, duration_);
        });
        connect(player_, &QMediaPlayer::positionChanged, this,
            [this](qint64 position) { delegate_.timeChanged(milliseconds(position), duration_); });
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::EndOfMedia) delegate_.ended();
        });
        connect(player_, &QMediaPlayer::errorOccurred, this, [this] { delegate_.failed(); });
    }

    /// Of the frames that pile up while the main thread is busy, only the last is converted.
    void show(const QVideoFrame& frame) {
        if (!frame.isValid() || std::exchange(waiting_, frame).isValid()) return;
        const auto convert = [this] {
            delegate_.frameChanged(pictureFromFrame(std::exchange(waiting_, {}).toImage()));
        };
        QMetaObject::invokeMethod(this, convert, Qt::QueuedConnection);
    }

    Delegate& delegate_;
    QUrl source_;
    QThread* thread_ = new QThread;
    // These two belong to the thread.
    QVideoSink* sink_ = new QVideoSink;
    QMediaPlayer* player_ = nullptr;
    Seconds duration_{};
    QVideoFrame waiting_;
};

} // namespace
} // namespace platform

platform::MediaPlayer* platformMakeMediaPlayer(const platform::Url& url, platform::MediaPlayer::Delegate& delegate) {
    // Unlike the default backend, this one needs no further plugins.
    setenv("QT_MEDIA_BACKEND", "ffmpeg", 0);
    return new platform::ThreadedPlayer(url, delegate);
}
