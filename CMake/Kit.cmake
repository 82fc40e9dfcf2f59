# The base module and the UI module, in one shared library. The tests link the objects, to reach internal types.

# The version of the kit, for a host to test: TavloiOSSDK/Version.h.
set(versionHeader ${PROJECT_BINARY_DIR}/Generated/TavloiOSSDK/Version.h)
configure_file(CMake/Version.h.in ${versionHeader} @ONLY)

add_library(TavloKitObjects OBJECT)
tavlo_sources(TavloKitObjects TavloiOSSDK TavloUIiOSSDK)
target_link_libraries(TavloKitObjects PUBLIC tavlocore)
target_include_directories(TavloKitObjects PUBLIC $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/Generated>)

add_library(TavloIOSFramework SHARED $<TARGET_OBJECTS:TavloKitObjects>)
target_link_libraries(TavloIOSFramework PUBLIC tavlocore)
target_include_directories(TavloIOSFramework PUBLIC $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/Generated>)
set_target_properties(TavloIOSFramework PROPERTIES EXPORT_NAME Kit)
add_library(Tavlo::Kit ALIAS TavloIOSFramework)
