/*
 * Loads and decodes pictures, sharing work and results by key. A request first looks among the
 * known pictures, then joins a load under way, and only then starts a job. The loader calls
 * `finish` on one of its threads, which stores the picture and posts it to the main queue for each
 * waiter. One mutex guards the tables, while the handle given to the caller decides whether a
 * completion still exists by the time the queue runs it.
 */
#include "Platform/Foundation/UrlSession.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/Qt/Application.h"
#include "Platform/Qt/Network/PictureLoader.h"
#include "Platform/Qt/Pictures/QtPicture.h"

#include <QCache>
#include <QCoreApplication>

#include <condition_variable>

namespace platform {
namespace {

constexpr qsizetype cacheBytes = 16 << 20;
// Added to each picture's own size, so that tiny ones count too: no more than 16384 entries fit.
constexpr qsizetype bytesPerEntry = 1024;

/// Only the caller's handle owns a completion, so that what it captured is released on the main thread.
using Waiter = std::weak_ptr<UrlSession::Completion>;

using Task = std::variant<Url, PictureLoader::Decode>;

void deliver(const Waiter& waiter, const PictureRef& picture) {
    MainQueue::shared().async([waiter, picture] {
        const auto completion = waiter.lock();
        // The function is taken out before the call, so it runs at most once. The locked pointer
        // keeps its holder alive even if the call drops the handle.
        if (completion && *completion) std::exchange(*completion, nullptr)(picture);
    });
}

// Both lookup and decoding get their size here, so they agree on the key. Sides are rounded and
// kept within 1 to 16384: 0.3 becomes 1, and 99.6 becomes 100.
PictureLoader::Decode decodeOf(const PictureRef& picture, Size pixels) {
    const auto whole = [](double length) { return int(std::clamp(std::round(bounded(length)), 1.0, 16384.0)); };
    const auto& encoded = static_cast<const QtPicture&>(*picture);
    return {picture, decodedSize(encoded, {whole(pixels.width), whole(pixels.height)})};
}

/// Unlike an address, it begins with a digit.
std::string keyOf(const PictureLoader::Decode& decode) {
    const auto serial = static_cast<const QtPicture&>(*decode.picture).serial();
    return std::to_string(serial) + ' ' + std::to_string(decode.size.width()) + 'x'
        + std::to_string(decode.size.height());
}

} // namespace

class UrlSession::Implementation {
public:
    /// Those who ask for one thing at the same time share a job. An address is its own key.
    Cancellable start(const std::string& key, const Task& task, Completion completion) {
        auto owned = std::make_shared<Completion>(std::move(completion));
        begin(key, task, owned);
        return Cancellable([this, key, owned]() mutable {
            // The completion must go first, since `cancelIfUnwanted` counts only waiters that have
            // not expired.
            owned.reset();
            cancelIfUnwanted(key);
        });
    }

    PictureRef find(const std::string& key) {
        const std::scoped_lock lock(mutex_);
        return known(key);
    }

    bool waitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        // True means that no load is left, yet posted completions may still wait in the main
        // queue.
        return loadEnded_.wait_for(lock, limit, [this] { return loads_.empty(); });
    }

private:
    struct Load {
        std::shared_ptr<PictureLoader::Job> job;
        std::vector<Waiter> waiters;
    };

    void begin(const std::string& key, const Task& task, const Waiter& waiter) {
        const std::scoped_lock lock(mutex_);
        if (const auto picture = known(key)) return deliver(waiter, picture);

        auto& [job, waiters] = loads_[key];
        waiters.push_back(waiter);
        // A new entry has no job yet; with one, the caller has just joined it.
        if (job) return;
        job = std::make_shared<PictureLoader::Job>(++jobCount_, key, task);
        // The lock is still held, so a quick job waits in `finish` until this entry is complete.
        loader().start(job);
    }

    void cancelIfUnwanted(const std::string& key) {
        const std::scoped_lock lock(mutex_);
        const auto found = loads_.find(key);
        if (found == loads_.end()) return;

        auto& [job, waiters] = found->second;
        std::erase_if(waiters, std::mem_fn(&Waiter::expired));
        if (!waiters.empty()) return;
        if (loader_) loader_->cancel(*job);
        loads_.erase(found);
        loadEnded_.notify_all();
    }

    /// Null unless the picture is in the cache, or has left it and is still held by somebody.
    PictureRef known(const std::string& key) {
        if (const auto* const picture = cache_.object(key)) return *picture;
        const auto held = handedOut_.find(key);
        return held == handedOut_.end() ? nullptr : held->second.lock();
    }

    void remember(const std::string& key, const PictureRef& picture) {
        const auto bytes = qsizetype(static_cast<const QtPicture&>(*picture).byteCount());
        cache_.insert(key, new PictureRef(picture), bytes + bytesPerEntry);
        std::erase_if(handedOut_, [](const auto& entry) { return entry.second.expired(); });
        handedOut_[key] = picture;
    }

    /// The threads must end while Qt is whole: with the application object or, should that outlast `main`, with the
    /// main thread's own variables, which go before any static one.
    PictureLoader& loader() {
        if (loader_) return *loader_;
        ensureApplication();
        constexpr auto stopShared = [] { shared().implementation_->stop(); };
        qAddPostRoutine(stopShared);
        thread_local const auto stopAtExit = qScopeGuard(+stopShared);
        return loader_.emplace(std::bind_front(&Implementation::finish, this));
    }

    void stop() {
        // Comes before the lock, because ending the loader waits for threads that may themselves
        // wait for the mutex in `finish`. A second call, from the other exit, finds nothing left.
        loader_.reset();
        const std::scoped_lock lock(mutex_);
        loads_.clear();
        cache_.clear();
        handedOut_.clear();
    }

    void finish(const PictureLoader::Job& job, const PictureRef& picture) {
        const std::scoped_lock lock(mutex_);
        // Cancelling sets the flag and erases the load under the same lock, so past this line the
        // entry exists. The test also keeps a cancelled job from taking a newer load of the same
        // key.
        if (job.isCancelled) return;
        if (picture) remember(job.key, picture);
        const auto load = loads_.extract(job.key);
        for (const auto& waiter : load.mapped().waiters) deliver(waiter, picture);
        loadEnded_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable loadEnded_;
    std::unordered_map<std::string, Load> loads_;
    QCache<std::string, PictureRef> cache_{cacheBytes};
    std::unordered_map<std::string, PictureRef::weak_type> handedOut_;
    /// These two belong to the main thread.
    std::optional<PictureLoader> loader_;
    // Fresh for each job, so an abort meant for a cancelled one cannot hit its successor under the
    // same key.
    Downloader::Id jobCount_ = 0;
};

UrlSession::UrlSession()
    : implementation_(std::make_unique<Implementation>()) {}

UrlSession::~UrlSession() = default;

UrlSession& UrlSession::shared() {
    // Never destroyed: a static handle may cancel its load while the process ends.
    static auto* const session = new UrlSession;
    return *session;
}

Cancellable UrlSession::loadPicture(const Url& url, Completion completion) {
    return implementation_->start(url.string(), url, std::move(completion));
}

PictureRef UrlSession::decodedPicture(const PictureRef& picture, Size pixels) {
    // Null and decoded pictures come back as they are; null for an encoded one means that its
    // decoding is not known yet.
    if (!picture || !picture->isEncoded()) return picture;
    return implementation_->find(keyOf(decodeOf(picture, pixels)));
}

Cancellable UrlSession::decodePicture(const PictureRef& picture, Size pixels, Completion completion) {
    if (picture && picture->isEncoded()) {
        const auto decode = decodeOf(picture, pixels);
        return implementation_->start(keyOf(decode), decode, std::move(completion));
    }
    auto owned = std::make_shared<Completion>(std::move(completion));
    deliver(owned, picture);
    return Cancellable([owned]() mutable { owned.reset(); });
}

bool UrlSession::waitUntilIdle(std::chrono::milliseconds limit) {
    return implementation_->waitUntilIdle(limit);
}

} // namespace platform
