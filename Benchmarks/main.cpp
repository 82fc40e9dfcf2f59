#include "Benchmarks/PageFigures.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == benchmarks::scrollArgument) return benchmarks::serveScrolling(std::stoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Caught, so that the children that measure are ended on the way out.
    try {
        benchmarks::writePageFigures(std::cout);
    } catch (const std::exception& error) {
        std::cerr << "The page figures failed: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
