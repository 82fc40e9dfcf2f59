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

/// A catalogue, or why there is none.
struct Reading {
    std::unique_ptr<Catalogue> catalogue;
    LoadResult result;
};

/// Hands back to the system what reading has left free. The parser frees its tree in many small pieces, which the
/// allocator would otherwise keep: a third of what a large catalogue holds.
void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

Reading readText(std::string_view json, const std::filesystem::path& file) {
    Reading reading;
    try {
        std::error_code ignored;
        reading.catalogue = readCatalogue(json, platform::Url::fromFile(std::filesystem::absolute(file, ignored)));
    } catch (const JsonError& error) {
        reading.result = {file.string() + ": " + error.what()};
    }
    returnFreeMemory();
    return reading;
}

Reading readFile(const std::filesystem::path& file) {
    const auto bytes = platform::FileBytes::read(file);
    if (!bytes) return {nullptr, {file.string() + ": cannot be read"}};
    return readText(bytes->text(), file);
}

LoadResult start(Reading reading) {
    if (reading.catalogue) session().start(std::move(reading.catalogue));
    return reading.result;
}

} // namespace

LoadResult loadCatalogue(const std::filesystem::path& file) {
    return start(readFile(file));
}

LoadResult loadCatalogueText(std::string_view json, const std::filesystem::path& file) {
    return start(readText(json, file));
}

void loadCatalogueInBackground(const std::filesystem::path& file, std::function<void(LoadResult)> done) {
    const auto ticket = session().awaitCatalogue();
    std::thread([file, ticket, done = std::move(done)] {
        // Shared, as the main queue's work is copied.
        auto reading = std::make_shared<Reading>(readFile(file));
        platform::MainQueue::shared().async([file, reading, ticket, done] {
            const auto result = session().receiveCatalogue(ticket)
                ? start(std::move(*reading))
                : LoadResult{file.string() + ": gave way to a later load"};
            if (done) done(result);
        });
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
