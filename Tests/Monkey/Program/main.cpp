/*
 * Runs one random session for a given seed and number of steps, and keeps the seed and current
 * step in a static buffer, so that any handled end of the run can say where it was. The handlers
 * are installed before the monkey is built, since its constructor already launches pages. Bad
 * arguments exit with 2, a failed check with `EXIT_FAILURE`.
 */
#include "Tests/Monkey/Monkey.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

/// The seed and the step, ready to be written by a process that is dying.
char whereabouts[64];

void reportWhereabouts() {
    // `write` may be called from a signal handler, where stdio may not. The text ends at the null
    // that `snprintf` puts there.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, whereabouts, std::string_view(whereabouts).size());
}

void reportCrashes() {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(reportWhereabouts);
    const auto signals = {SIGABRT};
#else
    const auto signals = {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS};
#endif
    for (const int signal : signals) {
        std::signal(signal, [](int received) {
            reportWhereabouts();
            // With the default action back, raising the signal again ends the process by that same
            // signal, so its parent still sees the true cause.
            std::signal(received, SIG_DFL);
            std::raise(received);
        });
    }
}

bool parse(std::string_view text, unsigned& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: "12x" stops at the x and is refused, as are "" and "-1".
    return error == std::errc() && end == text.end();
}

} // namespace

int main(int argc, char** argv) {
    unsigned seed = 1;
    unsigned steps = 1000;
    for (int index = 1; index < argc; index += 2) {
        const std::string_view name = argv[index];
        auto* option = name == "--seed" ? &seed : name == "--steps" ? &steps
                                                                    : nullptr;
        if (!option || index + 1 == argc || !parse(argv[index + 1], *option)) {
            std::fputs("Usage: tavlo-monkey [--seed N] [--steps N]\n", stderr);
            return 2;
        }
    }

    const auto noteStep = [seed](unsigned step) {
        std::snprintf(whereabouts, sizeof whereabouts, "tavlo-monkey: seed %u, step %u\n", seed, step);
    };
    reportCrashes();
    noteStep(0);
    try {
        example::Monkey monkey(seed);
        std::printf("tavlo-monkey: seed %u, in %s\n", seed, monkey.world().c_str());
        std::fflush(stdout);
        for (unsigned step = 1; step <= steps; ++step) {
            noteStep(step);
            monkey.step();
        }
        monkey.finish();
    } catch (const std::exception& error) {
        reportWhereabouts();
        std::fprintf(stderr, "tavlo-monkey: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
