/*
 * Draws the built-in symbols from SVG text, through the same decoder as other pictures, and looks
 * them up by name.
 */
#include "Platform/Graphics/Picture.h"

namespace platform {
namespace {

// `size` is the width and height of the view box. The group sets a black stroke for all shapes, so
// a dot must turn its stroke off and an open curve its fill.
PictureRef drawSymbol(const char* name, const std::string& size, const char* shapes) {
    return Picture::decode(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" + size + R"(">)"
            + R"(<g stroke="black" stroke-width="1.8" stroke-linecap="round">)" + shapes + "</g></svg>",
        name);
}

} // namespace

PictureRef Picture::systemSymbol(std::string_view name) {
    // Decoded once, at the first call for whichever name; later calls share the same pictures.
    static const PictureRef symbols[] = {
        drawSymbol("questionmark", "10 16",
            R"(<path fill="none" d="M1 4.4C1.2 2.3 2.8 1 5 1S9 2.4 9 4.4C9 7.4 4.9 7.4 4.9 10.8"/>
               <circle stroke="none" cx="4.9" cy="14.7" r="1.3"/>)"),
        drawSymbol("xmark", "14 14", R"(<path d="M1 1L13 13M13 1L1 13"/>)"),
        drawSymbol(
            "chevron.backward", "10 18", R"(<path fill="none" stroke-linejoin="round" d="M8.5 1.5L1.5 9L8.5 16.5"/>)"),
        drawSymbol(
            "exclamationmark", "3 16", R"(<path d="M1.5 1V10.6"/><circle stroke="none" cx="1.5" cy="14.6" r="1.4"/>)"),
    };
    for (const auto& symbol : symbols) {
        if (symbol->name() == name) return symbol;
    }
    return nullptr;
}

} // namespace platform
