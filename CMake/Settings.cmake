# What every target of the project shares.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Records are built with designated initialisers that leave their defaults out.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -fno-semantic-interposition)
# Optimising, GCC 12 takes the empty payload of a moved std::optional for an uninitialised one.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wno-maybe-uninitialized)
endif()
# Optimising, GCC 12 takes the inlined growth of a std::string for a write past its end.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options($<$<CONFIG:Release>:-Wno-array-bounds> $<$<CONFIG:Release>:-Wno-stringop-overflow>
        $<$<CONFIG:Release>:-Wno-stringop-overread>)
endif()

if(TAVLO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

# Coverage for libFuzzer, in the libraries that the fuzz targets reach.
if(TAVLO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        message(FATAL_ERROR "TAVLO_FUZZ needs clang; the preset \"fuzz\" chooses it.")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# tavlo_sanitizer_defaults(<program> [WITH_WEB_ENGINE])
# Has the sanitizers overlook what other people's libraries are known to do wrong.
function(tavlo_sanitizer_defaults program)
    if(TAVLO_SANITIZE)
        target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/CMake/LeakSuppressions.cpp)
        if(WITH_WEB_ENGINE IN_LIST ARGN)
            target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/CMake/WebEngineOptions.cpp)
        endif()
    endif()
endfunction()

# tavlo_sources(<target> <folder>... [EXCEPT <folder>...])
# Adds every source file in or below the given folders to a target.
function(tavlo_sources target)
    cmake_parse_arguments(arg "" "" "EXCEPT" ${ARGN})
    list(TRANSFORM arg_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    foreach(folder IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/[^/]*$")
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <string> <unordered_map>
        <variant> <vector>)
endfunction()
