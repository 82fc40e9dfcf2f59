#include "Example/Program/Options.h"

#include <charconv>
#include <stdexcept>

namespace example {
namespace {

platform::Size parseSize(const std::string& text) {
    const auto side = [&](std::string_view digits) {
        int length = 0;
        const auto* end = digits.data() + digits.size();
        if (std::from_chars(digits.data(), end, length).ptr != end || length < 100 || length > 4000) {
            throw std::runtime_error("--size takes WxH, each from 100 to 4000, not '" + text + "'");
        }
        return double(length);
    };
    const auto cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string::npos ? "" : text.substr(cross + 1))};
}

} // namespace

const char* const usage = R"(Usage: tavlo-example [options]

A retailer's app that embeds the Tavlo kit.

  --catalogue FILE       load this catalogue instead of the sample
  --size WxH             the window's size in points (390x844)
  --screen NAME          start at this screen
  --list-screens         print the screens' names
  --screenshot FILE.png  write a picture of the screen instead of opening a window
  --help                 print this text
)";

Options parseOptions(std::span<char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string name = *next++;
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
