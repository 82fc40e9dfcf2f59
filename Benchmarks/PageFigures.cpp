#include "Benchmarks/PageFigures.h"
namespace benchmarks {
void writePageFigures(std::ostream&) {}
} // namespace benchmarks
