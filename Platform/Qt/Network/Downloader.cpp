/*
 * Downloads bodies over the network on one thread that the object owns. `start` and `abort` only
 * post closures to that thread, which run there in the order they were posted, so the table of
 * replies needs no lock. A reply's `finished` signal is where its completion gets called, be it
 * after success, an error, a timeout or an abort.
 */
#include "Platform/Qt/Network/Downloader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace platform {
namespace {

constexpr std::chrono::milliseconds longestSilence = std::chrono::seconds(20);
constexpr std::chrono::minutes longestDownload(2);
constexpr int mostRedirects = 10;

} // namespace

Downloader::Downloader(qint64 largestBody)
    : largestBody_(largestBody)
    , network_(new QNetworkAccessManager) {
    // Follows redirects to http and https only, and never from the second to the first.
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    network_->setTransferTimeout(int(longestSilence.count()));
    network_->setAutoDeleteReplies(true);
    network_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, network_, &QObject::deleteLater);
    thread_.start();
}

Downloader::~Downloader() {
    QMetaObject::invokeMethod(network_, [this] {
        // Aborting emits `finished` at once, and its handler removes the entry from `replies_`;
        // `values()` makes a copy, so the loop does not walk a table that changes.
        for (auto* const reply : replies_.values()) reply->abort();
        thread_.quit();
    });
    thread_.wait();
}

void Downloader::start(Id id, const QUrl& url, Completion completion) {
    QMetaObject::invokeMethod(
        network_, [this, id, url, completion = std::move(completion)] { request(id, url, completion); });
}

void Downloader::abort(Id id) {
    QMetaObject::invokeMethod(network_, [this, id] {
        if (auto* const reply = replies_.value(id)) reply->abort();
    });
}

void Downloader::request(Id id, const QUrl& url, const Completion& completion) {
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(mostRedirects);
    auto* const reply = network_->get(request);
    replies_.insert(id, reply);

    QTimer::singleShot(longestDownload, reply, &QNetworkReply::abort);
    const auto limitSize = [this, reply] {
        // A missing length reads as 0, and then the bytes received so far decide.
        const auto announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (std::max(announced, reply->bytesAvailable()) > largestBody_) reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, limitSize, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id, reply, completion] {
        if (!replies_.remove(id)) return;
        // The queued size check may not have run before the end, so the size is tested again.
        const bool isGood = reply->error() == QNetworkReply::NoError && reply->bytesAvailable() <= largestBody_;
        completion(isGood ? reply->readAll() : QByteArray());
    });
}

} // namespace platform
