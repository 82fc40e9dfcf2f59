#pragma once

#include <ostream>

namespace benchmarks {

/// Measures the example app's real pages, and writes a name and a number a line.
void writePageFigures(std::ostream& out);

} // namespace benchmarks
