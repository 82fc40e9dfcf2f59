#pragma once

#include "Platform/Foundation/Url.h"
#include "Platform/Graphics/Picture.h"
#include "Platform/Qt/Network/Downloader.h"

#include <QThreadPool>

#include <atomic>

namespace platform {

/// Fetches and decodes pictures off the main thread.
class PictureLoader {
public:
    struct Job {
        Downloader::Id id;
        Url url;
        /// The most pixels worth keeping.
        int pixelLimit;
        std::atomic<bool> isCancelled = false;
    };

    /// Called on a worker thread, with null when the address gave no picture.
    using Completion = std::function<void(const Job&, PictureRef)>;

    explicit PictureLoader(Completion completion);
    /// Drops the jobs that wait, and waits for those that are being decoded.
    ~PictureLoader();

    void start(const std::shared_ptr<Job>& job);
    /// Saves what work it can; the job may still complete.
    void cancel(Job& job);

private:
    void decode(const std::shared_ptr<Job>& job, std::function<QByteArray()> read);

    Completion completion_;
    QThreadPool decoders_;
    /// Made for the first remote address.
    std::optional<Downloader> downloader_;
};

} // namespace platform
