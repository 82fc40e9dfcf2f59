#pragma once

#include "Platform/Graphics/Geometry.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace example {

struct Options {
    /// Absent for the sample catalogue.
    std::optional<std::filesystem::path> catalogue;
    platform::Size size{390, 844};
    std::string screen = "catalog";
    std::optional<std::filesystem::path> screenshot;
    /// How long the core takes to answer, give or take a third.
    std::chrono::milliseconds latency{300};
    /// The share of the core's requests that go wrong, from 0 to 1.
    double faults = 0;
    /// When the screenshot is taken after the screen opens. Absent waits for every answer and for the screen to rest.
    std::optional<std::chrono::milliseconds> screenshotTime;
    bool listsScreens = false;
    bool showsHelp = false;
};

extern const char* const usage;

/// Throws `std::runtime_error`, with a line for the user, at the first argument that makes no sense.
Options parseOptions(std::span<char* const> arguments);

} // namespace example
