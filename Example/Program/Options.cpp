/*
 * Turns the command line into Options. parseOptions walks the arguments once, and options that
 * take a value pull the next argument through a shared lambda; numbers then go through the parsers
 * above it. The first argument that fails ends the walk with an exception, whose text main prints.
 */
#include "Example/Program/Options.h"

#include <charconv>
#include <stdexcept>

namespace example {
namespace {

// Splits at the first x, so 390x844 gives 390 and 844. Without an x the height is empty and is
// refused, and 390x844x2 fails because the second side stops at its x.
platform::Size parseSize(const std::string& text) {
    const auto side = [&](std::string_view digits) {
        int length = 0;
        const auto* end = digits.data() + digits.size();
        // Comparing with the end refuses trailing characters. Empty or overflowing digits leave
        // length at 0, which the lower limit catches.
        if (std::from_chars(digits.data(), end, length).ptr != end || length < 100 || length > 4000) {
            throw std::runtime_error("--size takes WxH, each from 100 to 4000, not '" + text + "'");
        }
        return double(length);
    };
    const auto cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string::npos ? "" : text.substr(cross + 1))};
}

std::int64_t parseCount(const std::string& name, const std::string& text) {
    std::int64_t count = 0;
    const auto* end = text.data() + text.size();
    // Zero is a valid count, so an empty text, which also leaves count at 0, needs a test of its
    // own.
    if (std::from_chars(text.data(), end, count).ptr != end || text.empty() || count < 0 || count > 3'600'000) {
        throw std::runtime_error(name + " takes milliseconds, from 0 to 3600000, not '" + text + "'");
    }
    return count;
}

double parseShare(const std::string& name, const std::string& text) {
    // Starts outside the range, so a text that yields no number fails the test below.
    double share = -1;
    const auto* end = text.data() + text.size();
    // Written as a negated range so that NaN, which from_chars accepts and which fails every
    // comparison, is refused too.
    if (std::from_chars(text.data(), end, share).ptr != end || !(share >= 0 && share <= 1)) {
        throw std::runtime_error(name + " takes a share from 0 to 1, not '" + text + "'");
    }
    return share;
}

} // namespace

// The defaults in parentheses repeat the initial values in Options and must change along with
// them.
const char* const usage = R"(Usage: tavlo-example [options]

A retailer's app that embeds the Tavlo kit.

  --catalogue FILE       load this catalogue instead of the sample
  --size WxH             the window's size in points (390x844)
  --screen NAME          start at this screen
  --list-screens         print the screens' names
  --screenshot FILE.png  write a picture of the screen instead of opening a window
  --at MS                take the screenshot this many milliseconds after the screen opens, instead of
                         once every answer has come and the screen is at rest
  --latency MS           how long the core takes to answer, give or take a third (300); 0 answers at once
  --faults RATE          the share of the core's requests that fail or are never answered, from 0 to 1 (0)
  --help                 print this text
)";

// Expects the arguments without the program's name. An option given twice keeps its last value.
Options parseOptions(std::span<char* const> arguments) {
    Options options;
    // The loop has no step of its own: reading the name moves next on by one, and value() by one
    // more.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string name = *next++;
        // Takes the next argument as it stands, even one that looks like an option: --screen
        // --help sets the screen to --help. It must run at most once per option, as each call
        // consumes an argument.
        const auto value = [&]() -> std::string {
            if (next == arguments.end()) throw std::runtime_error(name + " needs a value");
            return *next++;
        };
        if (name == "--catalogue")
            options.catalogue = value();
        else if (name == "--size")
            options.size = parseSize(value());
        else if (name == "--screen")
            options.screen = value();
        else if (name == "--screenshot")
            options.screenshot = value();
        else if (name == "--at")
            options.screenshotTime = std::chrono::milliseconds(parseCount(name, value()));
        else if (name == "--latency")
            options.latency = std::chrono::milliseconds(parseCount(name, value()));
        else if (name == "--faults")
            options.faults = parseShare(name, value());
        else if (name == "--list-screens")
            options.listsScreens = true;
        else if (name == "--help")
            options.showsHelp = true;
        else
            throw std::runtime_error("unknown option '" + name + "'; see --help");
    }
    return options;
}

} // namespace example
