#pragma once

#include "Platform/Export.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {

/// The bytes of a file, mapped into memory where the system can, so that a large one is not copied. They must not be
/// changed by anybody while they are held.
class PLATFORM_API FileBytes {
public:
    /// Absent when the file cannot be read, or is a folder.
    static std::optional<FileBytes> read(const std::filesystem::path& file);

    std::string_view text() const { return text_; }

private:
    FileBytes(std::shared_ptr<const void> holder, std::string_view text)
        : holder_(std::move(holder))
        , text_(text) {}

    std::shared_ptr<const void> holder_;
    std::string_view text_;
};

} // namespace platform
