#pragma once

#include "Platform/Foundation/Url.h"
#include "Platform/Graphics/Picture.h"
#include "Platform/Qt/Network/Downloader.h"

#include <QSize>
#include <QThreadPool>

#include <atomic>
#include <variant>

namespace platform {

/// Fetches pictures, and decodes them, off the main thread.
class PictureLoader {
public:
    /// The pixels of an encoded picture at a size.
    struct Decode {
        PictureRef picture;
        QSize size;
    };

    struct Job {
        Downloader::Id id;
        /// What its caller knows it by.
        std::string key;
        /// The address of a picture to fetch and check, or the decoding of one fetched before.
        std::variant<Url, Decode> task;
        std::atomic<bool> isCancelled = false;
    };

    /// Called on a worker thread, with null when the job gave no picture.
    using Completion = std::function<void(const Job&, PictureRef)>;

    explicit PictureLoader(Completion completion);
    /// Drops the jobs that wait, and waits for those that are being decoded.
    ~PictureLoader();

    void start(const std::shared_ptr<Job>& job);
    /// Saves what work it can; the job may still complete.
    void cancel(Job& job);

private:
    void run(const std::shared_ptr<Job>& job, std::function<PictureRef()> work);

    Completion completion_;
    /// Jobs started and not yet run out.
    std::atomic<int> waiting_ = 0;
    QThreadPool decoders_;
    /// Made for the first remote address.
    std::optional<Downloader> downloader_;
};

} // namespace platform
