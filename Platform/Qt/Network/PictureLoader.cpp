#include "Platform/Qt/Network/PictureLoader.h"

#include "Platform/Qt/Pictures/Decoding.h"
#include "Platform/Qt/Pictures/QtPicture.h"
#include "Platform/Qt/Strings.h"

namespace platform {

PictureLoader::PictureLoader(Completion completion)
    : completion_(std::move(completion)) {
    // Few threads that stay: each has a heap of its own, which holds on to freed memory.
    decoders_.setMaxThreadCount(2);
    decoders_.setExpiryTimeout(-1);
}

PictureLoader::~PictureLoader() {
    downloader_.reset();
    decoders_.clear();
    decoders_.waitForDone();
}

void PictureLoader::start(const std::shared_ptr<Job>& job) {
    const QUrl url(toQString(job->url.string()));
    if (url.scheme() != u"http" && url.scheme() != u"https") {
        return decode(job, [url] { return url.isLocalFile() ? readPictureFile(url.toLocalFile()) : QByteArray(); });
    }
    if (!downloader_) downloader_.emplace(largestPictureFile);
    downloader_->start(job->id, url, [this, job](const QByteArray& body) { decode(job, [body] { return body; }); });
}

void PictureLoader::cancel(Job& job) {
    job.isCancelled = true;
    if (downloader_) downloader_->abort(job.id);
}

void PictureLoader::decode(const std::shared_ptr<Job>& job, std::function<QByteArray()> read) {
    decoders_.start([this, job, read = std::move(read)] {
        if (!job->isCancelled) completion_(*job, preparePicture(read(), job->url.string(), job->pixelLimit));
    });
}

} // namespace platform
