#pragma once

#include "Platform/Graphics/Geometry.h"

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
    bool listsScreens = false;
    bool showsHelp = false;
};

extern const char* const usage;

/// Throws `std::runtime_error`, with a line for the user, at the first argument that makes no sense.
Options parseOptions(std::span<char* const> arguments);

} // namespace example
