#include "tavlocore/Core.h"

#include "Platform/Foundation/FileBytes.h"
#include "tavlocore/Internal/CatalogueReader.h"
#include "tavlocore/Internal/JsonNode.h"
#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"

#include <array>
#include <thread>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace tavlo {

namespace {

/// What a reading leaves, which takes a while to free when the catalogue is large.
struct Leftovers {
    std::optional<platform::FileBytes> bytes;
    std::unique_ptr<JsonDocument> document;
};

/// A catalogue, or why there is none.
struct Reading {
    std::unique_ptr<Catalogue> catalogue;
    LoadResult result;
    Leftovers leftovers;
};

/// Frees what a reading left, then hands back to the system what the allocator keeps of it: the parser frees its
/// tapes and texts in many pieces, a third of what a large catalogue holds.
void release(Leftovers leftovers) {
    leftovers = {};
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Reading readText(std::string_view json, const std::filesystem::path& file) {
    Reading reading;
    try {
        std::error_code ignored;
        reading.catalogue = readCatalogue(
            json, platform::Url::fromFile(std::filesystem::absolute(file, ignored)), reading.leftovers.document);
    } catch (const JsonError& error) {
        reading.result = {file.string() + ": " + error.what()};
    }
    return reading;
}

Reading readFile(const std::filesystem::path& file) {
    auto bytes = platform::FileBytes::read(file);
    if (!bytes) return {nullptr, {file.string() + ": cannot be read"}, {}};
    auto reading = readText(bytes->text(), file);
    reading.leftovers.bytes = std::move(bytes);
    return reading;
}

LoadResult start(Reading reading) {
    if (reading.catalogue) session().start(std::move(reading.catalogue));
    return reading.result;
}

/// Frees what the reading left before the catalogue is taken on.
LoadResult startNow(Reading reading) {
    release(std::move(reading.leftovers));
    return start(std::move(reading));
}

} // namespace

LoadResult loadCatalogue(const std::filesystem::path& file) {
    return startNow(readFile(file));
}

LoadResult loadCatalogueText(std::string_view json, const std::filesystem::path& file) {
    return startNow(readText(json, file));
}

void loadCatalogueInBackground(const std::filesystem::path& file, std::function<void(LoadResult)> done) {
    const auto ticket = session().awaitCatalogue();
    std::thread([file, ticket, done = std::move(done)] {
        // Shared, as the main queue's work is copied.
        auto reading = std::make_shared<Reading>(readFile(file));
        auto leftovers = std::move(reading->leftovers);
        platform::MainQueue::shared().async([file, reading, ticket, done] {
            const auto result = session().receiveCatalogue(ticket)
                ? start(std::move(*reading))
                : LoadResult{file.string() + ": gave way to a later load"};
            if (done) done(result);
        });
        // While the main thread takes the catalogue on.
        release(std::move(leftovers));
    }).detach();
}

void resetCore() {
    runtime().setPace({});
    runtime().analyticsListener = nullptr;
    session().start(std::make_unique<Catalogue>());
}

void setAnswerPace(const AnswerPace& pace) {
    runtime().setPace(pace);
}

AnswerPace answerPace() {
    return runtime().pace();
}

bool isAnswering() {
    return runtime().isAnswering();
}

void setAnswerDelay(platform::Seconds delay) {
    runtime().setPace({.latency = delay});
}

void setAnswerDelay(std::function<platform::Seconds()> choose) {
    runtime().setPace({.delay = std::move(choose)});
}

} // namespace tavlo
