#pragma once

#include <ostream>
#include <string_view>

namespace benchmarks {

/// Measures the example app's real pages, and writes a name and a number a line.
void writePageFigures(std::ostream& out);

/// Given with a number of recipes, it has the program scroll them for `writePageFigures`, instead of measuring.
inline constexpr std::string_view scrollArgument = "--scroll-recipes";
/// Scrolls a frame for each line on the standard input, on the processor that the line names, and answers with the
/// frame's time in seconds.
int serveScrolling(int count);

} // namespace benchmarks
