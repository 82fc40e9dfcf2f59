#include "Example/App/App.h"
#include "Example/Navigation/NavigationView.h"
#include "Example/Program/Options.h"
#include "Example/Program/Window.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Hosting/OffscreenHost.h"
#include "tavlocore/Core.h"

#include <iostream>

namespace example {
namespace {

void writeScreenshot(const StartScreen& screen, Size size, const std::filesystem::path& file) {
    OffscreenHost host({}, {.size = size, .scale = 2});
    host.show(NavigationView{launch(screen)});
    host.settle();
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
    if (!options.screenshot) return runInWindow(*screen, options.size, catalogue);
    if (const auto loaded = loadCatalogue(catalogue); !loaded) throw std::runtime_error(loaded.error);
    writeScreenshot(*screen, options.size, *options.screenshot);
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
