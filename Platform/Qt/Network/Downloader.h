#pragma once

#include <QHash>
#include <QThread>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

/// Fetches http and https addresses on a thread of its own, so that the main thread needs no event loop.
class Downloader {
public:
    using Id = std::uint64_t;
    /// Called on the downloader's thread, with no bytes after a failure.
    using Completion = std::function<void(QByteArray)>;

    explicit Downloader(qint64 largestBody);
    /// Drops the running downloads.
    ~Downloader();

    void start(Id id, const QUrl& url, Completion completion);
    void abort(Id id);

private:
    void request(Id id, const QUrl& url, const Completion& completion);

    qint64 largestBody_;
    QThread thread_;
    /// Lives on the thread, and ends with it.
    QNetworkAccessManager* network_;
    /// Touched only on the thread.
    QHash<Id, QNetworkReply*> replies_;
};

} // namespace platform
