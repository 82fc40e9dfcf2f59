#pragma once

#include "Platform/Foundation/Uuid.h"

#include <filesystem>
#include <fstream>

namespace platform::test {

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder() { std::filesystem::create_directory(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

    /// Returns the full path of the file.
    std::filesystem::path write(const std::filesystem::path& relativePath, std::string_view contents) const {
        const auto file = path_ / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

private:
    std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("tavlo-" + makeUuid());
};

} // namespace platform::test
