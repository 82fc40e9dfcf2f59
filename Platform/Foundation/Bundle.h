#pragma once

#include "Platform/Graphics/Color.h"
#include "Platform/Graphics/Picture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A folder of named resources: `colors.txt` (`name = #RRGGBB` or `#RRGGBBAA`), `strings.txt` (`key = text`) and
/// `Images/<name>.svg`, `.png`, `.jpg` or `.webp`. Each is read once, so that a lookup costs a hash and no file access.
class PLATFORM_API Bundle {
public:
    /// The host's own resources: `<program>.resources` beside the program, until `setMain`. May be empty.
    static Bundle main();
    static void setMain(const std::filesystem::path& folder);

    /// A library's resources: `<identifier>.framework` beside the libraries.
    static std::optional<Bundle> withIdentifier(std::string_view identifier);
    /// Absent unless `folder` is a directory.
    static std::optional<Bundle> open(const std::filesystem::path& folder);

    const std::filesystem::path& folder() const;

    /// The bundle `<name>.bundle` inside this one.
    std::optional<Bundle> nested(std::string_view name) const;
    std::optional<Color> color(std::string_view name) const;
    std::optional<std::string> string(std::string_view key) const;
    /// Null when there is none.
    PictureRef picture(std::string_view name) const;

private:
    struct Contents;

    explicit Bundle(std::shared_ptr<Contents> contents)
        : contents_(std::move(contents)) {}

    std::shared_ptr<Contents> contents_;
};

} // namespace platform
