#pragma once

#include "Platform/Export.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A well-formed address.
class PLATFORM_API Url {
public:
    /// Absent for an empty or malformed text.
    static std::optional<Url> parse(std::string_view text);
    static Url fromFile(const std::filesystem::path& path);

    /// The address that `reference` means in a document at this address; absent when it is empty or malformed.
    std::optional<Url> resolve(std::string_view reference) const;

    const std::string& string() const { return text_; }

    bool operator==(const Url&) const = default;

private:
    explicit Url(std::string text)
        : text_(std::move(text)) {}

    std::string text_;
};

} // namespace platform
