/*
 * Gives a file's bytes, mapped where possible and otherwise read whole, together with the object
 * that keeps them alive.
 */
#include "Platform/Foundation/FileBytes.h"

#include <QByteArray>
#include <QFile>

namespace platform {

std::optional<FileBytes> FileBytes::read(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) return std::nullopt;
    auto opened = std::make_shared<QFile>(file);
    if (!opened->open(QIODevice::ReadOnly)) return std::nullopt;
    // A pipe, or an empty file, has no size to map.
    if (const auto size = opened->size(); size > 0) {
        if (const auto* mapped = opened->map(0, size)) {
            // The mapping ends with its QFile, so the file goes along as owner.
            return FileBytes(opened, {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size)});
        }
    }
    auto bytes = std::make_shared<const QByteArray>(opened->readAll());
    // A failed read may also yield no bytes, so the error tells it from an empty file.
    if (opened->error() != QFileDevice::NoError) return std::nullopt;
    return FileBytes(bytes, {bytes->constData(), static_cast<std::size_t>(bytes->size())});
}

} // namespace platform
