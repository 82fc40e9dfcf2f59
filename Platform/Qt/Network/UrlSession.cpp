#include "Platform/Foundation/UrlSession.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/Foundation/Screen.h"
#include "Platform/Qt/Application.h"
#include "Platform/Qt/Network/PictureLoader.h"
#include "Platform/Qt/Pictures/QtPicture.h"

#include <QCache>
#include <QCoreApplication>

#include <condition_variable>

namespace platform {
namespace {

constexpr qsizetype cacheBytes = 16 << 20;
constexpr qsizetype bytesPerEntry = 1024;

/// Only the caller's handle owns a completion, so that what it captured is released on the main thread.
using Waiter = std::weak_ptr<UrlSession::Completion>;

/// Enough for a picture of four by three across the screen.
int pixelLimit() {
    const auto& [size, scale] = Screen::main();
    const double width = std::clamp(nonNegative(std::min(size.width, size.height) * scale), 780.0, 1280.0);
    return int(width * width * 3 / 4);
}

void deliver(const Waiter& waiter, const PictureRef& picture) {
    MainQueue::shared().async([waiter, picture] {
        const auto completion = waiter.lock();
        if (completion && *completion) std::exchange(*completion, nullptr)(picture);
    });
}

} // namespace

class UrlSession::Implementation {
public:
    void load(const Url& url, const Waiter& waiter) {
        const std::scoped_lock lock(mutex_);
        if (const auto picture = known(url.string())) return deliver(waiter, picture);

        auto& [job, waiters] = loads_[url.string()];
        waiters.push_back(waiter);
        if (job) return;
        job = std::make_shared<PictureLoader::Job>(++jobCount_, url, pixelLimit());
        loader().start(job);
    }

    void cancelIfUnwanted(const Url& url) {
        const std::scoped_lock lock(mutex_);
        const auto found = loads_.find(url.string());
        if (found == loads_.end()) return;

        auto& [job, waiters] = found->second;
        std::erase_if(waiters, std::mem_fn(&Waiter::expired));
        if (!waiters.empty()) return;
        if (loader_) loader_->cancel(*job);
        loads_.erase(found);
        loadEnded_.notify_all();
    }

    bool waitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return loadEnded_.wait_for(lock, limit, [this] { return loads_.empty(); });
    }

private:
    /// Those who ask for one address at the same time share a job.
    struct Load {
        std::shared_ptr<PictureLoader::Job> job;
        std::vector<Waiter> waiters;
    };

    /// Null unless the picture is in the cache, or has left it and is still held by somebody.
    PictureRef known(const std::string& address) {
        if (const auto* const picture = cache_.object(address)) return *picture;
        const auto held = handedOut_.find(address);
        return held == handedOut_.end() ? nullptr : held->second.lock();
    }

    void remember(const std::string& address, const PictureRef& picture) {
        const auto bytes = qsizetype(static_cast<const QtPicture&>(*picture).byteCount());
        cache_.insert(address, new PictureRef(picture), bytes + bytesPerEntry);
        std::erase_if(handedOut_, [](const auto& entry) { return entry.second.expired(); });
        handedOut_[address] = picture;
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
        loader_.reset();
        const std::scoped_lock lock(mutex_);
        loads_.clear();
        cache_.clear();
        handedOut_.clear();
    }

    void finish(const PictureLoader::Job& job, const PictureRef& picture) {
        const std::scoped_lock lock(mutex_);
        if (job.isCancelled) return;
        if (picture) remember(job.url.string(), picture);
        const auto load = loads_.extract(job.url.string());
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
    auto owned = std::make_shared<Completion>(std::move(completion));
    implementation_->load(url, owned);
    return Cancellable([session = implementation_.get(), url, owned]() mutable {
        owned.reset();
        session->cancelIfUnwanted(url);
    });
}

bool UrlSession::waitUntilIdle(std::chrono::milliseconds limit) {
    return implementation_->waitUntilIdle(limit);
}

} // namespace platform
