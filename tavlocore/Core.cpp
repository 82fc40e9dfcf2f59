#include "tavlocore/Core.h"

#include "tavlocore/Internal/CatalogueReader.h"
#include "tavlocore/Internal/JsonNode.h"
#include "tavlocore/Internal/Runtime.h"
#include "tavlocore/Internal/Session.h"

#include <fstream>
#include <sstream>

namespace tavlo {

LoadResult loadCatalogue(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream || std::filesystem::is_directory(file, ignored)) return {file.string() + ": cannot be read"};
    std::ostringstream text;
    text << stream.rdbuf();
    return loadCatalogueText(text.view(), file);
}

LoadResult loadCatalogueText(std::string_view json, const std::filesystem::path& file) {
    std::unique_ptr<Catalogue> catalogue;
    try {
        std::error_code ignored;
        catalogue = readCatalogue(json, platform::Url::fromFile(std::filesystem::absolute(file, ignored)));
    } catch (const JsonError& error) {
        return {file.string() + ": " + error.what()};
    }
    session().start(std::move(catalogue));
    return {};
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
    runtime().setPace({});
    runtime().setDelay(std::move(choose));
}

} // namespace tavlo
