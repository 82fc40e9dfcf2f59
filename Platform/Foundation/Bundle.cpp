/*
 * Reads resource folders and answers lookups by name. A Bundle is a light handle whose copies
 * share one Contents, which reads the colour and string tables when it is made, but looks for
 * pictures and nested bundles on first request and remembers them. Libraries and nested bundles
 * are both reached through openChild and open, so one path leads to one shared Contents. The main
 * bundle bypasses that memory, and its Contents can be replaced.
 */
#include "Platform/Foundation/Bundle.h"

#include "Platform/Foundation/StringMap.h"

#include <charconv>
#include <dlfcn.h>
#include <fstream>
#include <mutex>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Remembers the answer for each name, also when it is "none".
template <class Value>
class Memo {
public:
    // The lock is held while make runs, so concurrent callers get one answer made once. make must
    // therefore not ask the same Memo again, as the mutex is not recursive; withIdentifier and
    // nested may call open because that has a Memo of its own.
    Value get(std::string_view name, const auto& make) {
        const std::scoped_lock lock(mutex_);
        auto found = values_.find(name);
        if (found == values_.end()) found = values_.emplace(name, make()).first;
        return found->second;
    }

private:
    std::mutex mutex_;
    StringMap<Value> values_;
};

// A slash would make the name a path into another folder, and a NUL would cut the path short in
// system calls.
bool isFileName(std::string_view name) {
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    constexpr auto blanks = " \t\r";
    // For a text of blanks alone, min turns npos into the full length; below, npos + 1 wraps to 0,
    // and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<std::string> parseString(std::string_view text) {
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // A backslash followed by n becomes a line break, and a doubled backslash becomes one; the
        // extra step skips the second character. Any other backslash is kept as it stands.
        const auto pair = text.substr(index, 2);
        result += pair == "\\n" ? '\n' : text[index];
        if (pair == "\\n" || pair == "\\\\") ++index;
    }
    return result;
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* const end = text.data() + text.size();
    // Every digit must be consumed, so a stray letter rejects the colour.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // With eight digits the last two are the alpha: #0A6CF080 gives the colour 0x0A6CF0 at 128 /
    // 255, about 0.5.
    return text.size() == 7 ? Color::hex(digits) : Color::hex(digits >> 8).opacity((digits & 0xFF) / 255.0);
}

/// Lines that cannot be read are skipped.
template <class Value>
StringMap<Value> readTable(const fs::path& path, std::optional<Value> (*parse)(std::string_view)) {
    StringMap<Value> table;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const auto entry = trimmed(line);
        // The first equals sign splits the line, so a text may contain more of them but a key
        // cannot. A later line with the same key replaces the earlier one, and a missing file
        // gives an empty table.
        const auto equals = entry.find('=');
        if (entry.starts_with("//") || equals == std::string_view::npos) continue;
        if (auto value = parse(trimmed(entry.substr(equals + 1)))) {
            table.insert_or_assign(std::string(trimmed(entry.substr(0, equals))), std::move(*value));
        }
    }
    return table;
}

template <class Value>
std::optional<Value> lookUp(const StringMap<Value>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

PictureRef readPicture(const fs::path& folder, const std::string& name) {
    if (!isFileName(name)) return nullptr;
    for (const char* density : {"@3x", "@2x", ""}) {
        for (const char* extension : {".svg", ".png", ".jpg", ".webp"}) {
            if (auto picture = Picture::fromFile(folder / (name + density + extension))) return picture;
        }
    }
    return nullptr;
}

std::optional<Bundle> openChild(const fs::path& parent, std::string_view name, const char* extension) {
    return isFileName(name) ? Bundle::open(parent / (std::string(name) + extension)) : std::nullopt;
}

fs::path findLibraryFolder() {
    static const char anchor = 0;
    Dl_info library{};
    std::error_code ignored;
    // dladdr finds the binary that contains anchor, which is the library holding this code, and so
    // gives its folder whatever the host program is.
    return dladdr(&anchor, &library) ? fs::absolute(library.dli_fname, ignored).parent_path() : fs::path();
}

} // namespace

struct Bundle::Contents {
    explicit Contents(const fs::path& path) {
        std::error_code ignored;
        // Made absolute now because pictures and nested bundles are looked up later, when the
        // working directory may have changed.
        folder = fs::absolute(path, ignored);
        colors = readTable(folder / "colors.txt", parseColor);
        strings = readTable(folder / "strings.txt", parseString);
    }

    static std::shared_ptr<Contents>& main() {
        static auto contents = [] {
            std::error_code ignored;
            // The += appends without a separator, so /opt/demo becomes /opt/demo.resources.
            return std::make_shared<Contents>(fs::read_symlink("/proc/self/exe", ignored) += ".resources");
        }();
        return contents;
    }

    fs::path folder;
    StringMap<Color> colors;
    StringMap<std::string> strings;
    Memo<PictureRef> pictures;
    Memo<std::optional<Bundle>> bundles;
};

Bundle Bundle::main() {
    return Bundle(Contents::main());
}

void Bundle::setMain(const fs::path& folder) {
    // Swaps the shared pointer only; bundles handed out before keep the contents they had.
    Contents::main() = std::make_shared<Contents>(folder);
}

std::optional<Bundle> Bundle::withIdentifier(std::string_view identifier) {
    static Memo<std::optional<Bundle>> bundles;
    return bundles.get(identifier, [&] { return openChild(findLibraryFolder(), identifier, ".framework"); });
}

std::optional<Bundle> Bundle::open(const fs::path& folder) {
    static Memo<std::optional<Bundle>> bundles;
    // The key is the path as written, and an absent folder is remembered too, so one created after
    // the first request is not noticed.
    return bundles.get(folder.native(), [&]() -> std::optional<Bundle> {
        std::error_code ignored;
        if (!fs::is_directory(folder, ignored)) return std::nullopt;
        return Bundle(std::make_shared<Contents>(folder));
    });
}

const fs::path& Bundle::folder() const {
    return contents_->folder;
}

std::optional<Bundle> Bundle::nested(std::string_view name) const {
    return contents_->bundles.get(name, [&] { return openChild(folder(), name, ".bundle"); });
}

std::optional<Color> Bundle::color(std::string_view name) const {
    return lookUp(contents_->colors, name);
}

std::optional<std::string> Bundle::string(std::string_view key) const {
    return lookUp(contents_->strings, key);
}

PictureRef Bundle::picture(std::string_view name) const {
    return contents_->pictures.get(name, [&] { return readPicture(folder() / "Images", std::string(name)); });
}

} // namespace platform
