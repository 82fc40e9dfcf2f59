/*
 * Turns jobs into pictures on a small pool of threads. Remote addresses go through the downloader
 * first, and its completion then hands the body to `run`; local files and decodings go to `run`
 * directly. `run` checks for cancellation just before the work, so a job cancelled while it waits
 * is not decoded.
 */
#include "Platform/Qt/Network/PictureLoader.h"

#include "Platform/Qt/Pictures/Decoding.h"
#include "Platform/Qt/Pictures/QtPicture.h"
#include "Platform/Qt/Pictures/Storage.h"
#include "Platform/Qt/Strings.h"

namespace platform {

PictureLoader::PictureLoader(Completion completion)
    : completion_(std::move(completion)) {
    // Few threads that stay: each has a heap of its own, which holds on to freed memory.
    decoders_.setMaxThreadCount(2);
    decoders_.setExpiryTimeout(-1);
}

PictureLoader::~PictureLoader() {
    // The downloader goes first: ending it aborts the replies, whose completions still call `run`
    // and need the pool. What they queue is then cleared or waited for.
    downloader_.reset();
    decoders_.clear();
    decoders_.waitForDone();
}

void PictureLoader::start(const std::shared_ptr<Job>& job) {
    if (const auto* decode = std::get_if<Decode>(&job->task)) {
        return run(job,
            [decode = *decode] { return decodePicture(static_cast<const QtPicture&>(*decode.picture), decode.size); });
    }
    const auto& address = std::get<Url>(job->task).string();
    const QUrl url(toQString(address));
    if (url.scheme() != u"http" && url.scheme() != u"https") {
        return run(job, [url, address] {
            return preparePicture(url.isLocalFile() ? readPictureFile(url.toLocalFile()) : QByteArray(), address);
        });
    }
    if (!downloader_) downloader_.emplace(largestPictureFile);
    downloader_->start(job->id, url, [this, job, address](const QByteArray& body) {
        run(job, [body, address] { return preparePicture(body, address); });
    });
}

void PictureLoader::cancel(Job& job) {
    job.isCancelled = true;
    if (downloader_) downloader_->abort(job.id);
}

void PictureLoader::run(const std::shared_ptr<Job>& job, std::function<PictureRef()> work) {
    ++waiting_;
    decoders_.start([this, job, work = std::move(work)] {
        if (!job->isCancelled) completion_(*job, work());
        // The last job of a burst cleans up, so that this is not paid for between jobs.
        if (--waiting_ == 0) releaseSpentPages();
    });
}

} // namespace platform
