#include "Example/App/App.h"
#include "Example/Program/Options.h"
#include "Example/Program/Window.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Hosting/OffscreenHost.h"
#include "tavlocore/Core.h"

#include <iostream>

namespace example {
namespace {

/// So that a run with faults repeats.
constexpr std::uint64_t paceSeed = 1;

/// The core's pace that the options ask for.
tavlo::AnswerPace paceOf(const Options& options) {
    // Of the fetches that go wrong, half fail and half are never answered, so that both show.
    return {
        .latency = options.latency,
        .jitter = 1.0 / 3,
        .failures = options.faults / 2,
        .losses = options.faults / 2,
        .seed = paceSeed,
    };
}

/// The latest that a screenshot waits for the core, on the clock of the screen.
constexpr Seconds longestWait{120};
/// A page gives up on a state that never comes after 5 s, and shows that it has none.
constexpr Seconds patience{6};

/// Each answer may lead to another request, so the screen waits until none is on its way.
void waitForAnswers(OffscreenHost& host) {
    auto& queue = MainQueue::shared();
    for (const auto start = queue.now(); tavlo::isAnswering() && queue.now() - start < longestWait;) {
        host.advance(std::max(queue.nextDeadline().value_or(queue.now()) - queue.now(), OffscreenHost::frameTime));
    }
}

void writeScreenshot(const StartScreen& screen, const Options& options, const std::filesystem::path& file) {
    OffscreenHost host({}, {.size = options.size, .scale = 2});
    setAnswerPace(paceOf(options));
    host.show(appView(launch(screen)));
    if (options.screenshotTime) {
        host.advance(*options.screenshotTime);
    } else {
        waitForAnswers(host);
        if (options.faults > 0) {
            host.advance(patience);
            waitForAnswers(host);
        }
        host.settle();
    }
    host.waitForEmbeddedContent();
    if (!host.savePng(file)) throw std::runtime_error("cannot write " + file.string());
}

int run(const Options& options) {
    if (options.showsHelp) {
        std::cout << usage;
        return EXIT_SUCCESS;
    }
    if (options.listsScreens) {
        for (const auto& screen : startScreens()) std::cout << screen.name << '\n';
        return EXIT_SUCCESS;
    }

    const auto* screen = findStartScreen(options.screen);
    if (!screen) throw std::runtime_error("unknown screen '" + options.screen + "'; see --list-screens");
    const auto catalogue = options.catalogue.value_or(Bundle::main().folder() / "catalogue.json");
    if (!options.screenshot) return runInWindow(*screen, options.size, catalogue, paceOf(options));
    if (const auto loaded = loadCatalogue(catalogue); !loaded) throw std::runtime_error(loaded.error);
    writeScreenshot(*screen, options, *options.screenshot);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace example

int main(int argc, char** argv) {
    try {
        return example::run(example::parseOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << "tavlo-example: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
