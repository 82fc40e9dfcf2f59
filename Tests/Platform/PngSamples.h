#pragma once

#include <csetjmp>
#include <functional>
#include <optional>
#include <png.h>
#include <string>
#include <vector>

namespace platform::test {

/// How a sample PNG is laid out. Its samples run from 0 to the largest of its depth; a palette's are its indices.
struct PngLayout {
    int width;
    int height;
    int colourType;
    int depth = 8;
    bool isInterlaced = false;
    /// For a palette, the colours with their alpha; for grey or colour, the one transparent value.
    std::vector<png_color> palette = {};
    std::vector<png_byte> paletteAlpha = {};
    std::optional<png_color_16> transparent = {};
    /// The bytes of a compressed text before the pixels, all zero.
    std::size_t textBytes = 0;
    /// The filters that the rows may take, as libpng's flags, where not libpng's choice.
    std::optional<int> filters = {};
    /// The most bytes of compressed pixels in one chunk, where not libpng's choice.
    std::optional<std::size_t> chunkBytes = {};
};

namespace detail {

inline int channelCount(int colourType) {
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
    }
}

/// Each sample in turn, packed at `depth` bits, most significant first.
using Sample = std::function<int(int x, int y, int channel)>;

inline std::vector<png_byte> packedRow(const PngLayout& layout, int y, const Sample& sample) {
    const int channels = channelCount(layout.colourType);
    std::vector<png_byte> row((std::size_t(layout.width) * channels * layout.depth + 7) / 8);
    std::size_t bit = 0;
    for (int x = 0; x < layout.width; ++x) {
        for (int channel = 0; channel < channels; ++channel, bit += layout.depth) {
            const unsigned value = sample(x, y, channel);
            if (layout.depth == 16) {
                row[bit / 8] = png_byte(value >> 8);
                row[bit / 8 + 1] = png_byte(value);
            } else {
                row[bit / 8] |= png_byte(value << (8 - layout.depth - bit % 8));
            }
        }
    }
    return row;
}

inline void append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

inline void writeInfo(png_structp png, png_infop info, const PngLayout& layout, const std::string& text) {
    png_set_IHDR(png, info, layout.width, layout.height, layout.depth, layout.colourType,
        layout.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    if (!layout.palette.empty()) png_set_PLTE(png, info, layout.palette.data(), int(layout.palette.size()));
    if (!layout.paletteAlpha.empty()) {
        png_set_tRNS(png, info, layout.paletteAlpha.data(), int(layout.paletteAlpha.size()), nullptr);
    }
    if (layout.transparent) png_set_tRNS(png, info, nullptr, 0, &*layout.transparent);
    if (!text.empty()) {
        png_text entry{};
        entry.compression = PNG_TEXT_COMPRESSION_zTXt;
        entry.key = const_cast<char*>("Comment");
        entry.text = const_cast<char*>(text.data());
        entry.text_length = text.size();
        png_set_text(png, info, &entry, 1);
    }
}

/// Nothing here needs destroying, since libpng leaves by a jump where it fails.
inline bool write(png_structp png, png_infop info, const PngLayout& layout, const std::string& text,
    std::vector<png_bytep>& rows, std::string& file) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &file, append, nullptr);
    png_set_compression_level(png, 1);
    if (layout.filters) png_set_filter(png, PNG_FILTER_TYPE_BASE, *layout.filters);
    if (layout.chunkBytes) png_set_compression_buffer_size(png, *layout.chunkBytes);
    writeInfo(png, info, layout, text);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

} // namespace detail

/// A PNG of `layout` with these rows. Empty where libpng refuses it.
inline std::string pngFile(const PngLayout& layout, std::vector<png_bytep> rows) {
    const std::string text(layout.textBytes, '\0');
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool isWritten = detail::write(png, info, layout, text, rows, file);
    png_destroy_write_struct(&png, &info);
    return isWritten ? file : std::string();
}

/// A PNG of `layout`, with the value of each channel of each pixel from `sample(x, y, channel)`.
inline std::string pngFile(const PngLayout& layout, const detail::Sample& sample) {
    std::vector<std::vector<png_byte>> packed;
    for (int y = 0; y < layout.height; ++y) packed.push_back(detail::packedRow(layout, y, sample));
    std::vector<png_bytep> rows;
    for (auto& row : packed) rows.push_back(row.data());
    return pngFile(layout, rows);
}

/// A PNG of `layout` whose every row is the first of `sample`.
inline std::string stripedPngFile(const PngLayout& layout, const detail::Sample& sample) {
    auto row = detail::packedRow(layout, 0, sample);
    return pngFile(layout, std::vector<png_bytep>(layout.height, row.data()));
}

} // namespace platform::test
