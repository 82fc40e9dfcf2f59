# An installed tree can be moved: the libraries find each other, their modules and their bundles in their own folder.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(headerDir ${CMAKE_INSTALL_INCLUDEDIR}/Tavlo)
set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/Tavlo)
set(libraries TavloPlatform tavlocore TavloIOSFramework)
set(modules TavloPlatformVideo TavloPlatformWeb)

set_target_properties(${libraries} ${modules} PROPERTIES INSTALL_RPATH $ORIGIN)
# A host links the major version's name, libTavloIOSFramework.so.1, which a compatible release replaces.
set_target_properties(${libraries} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
set_target_properties(TavloPlatform PROPERTIES EXPORT_NAME Platform)
set_target_properties(tavlocore PROPERTIES EXPORT_NAME Core)
set_target_properties(TavloWidget PROPERTIES EXPORT_NAME Widget)

foreach(library IN LISTS libraries)
    target_link_options(${library} PRIVATE LINKER:--version-script=${CMAKE_CURRENT_LIST_DIR}/Exports.map)
    set_property(TARGET ${library} APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/Exports.map)
endforeach()

# Sanitized libraries load only into a program that has the sanitizers' runtime.
target_link_options(TavloPlatform INTERFACE ${sanitizers})

install(TARGETS ${libraries} TavloWidget EXPORT Tavlo INCLUDES DESTINATION ${headerDir})
install(TARGETS ${modules} DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY
    ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/tavlocore.framework
    ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/TavloIOSFramework.framework
    DESTINATION ${CMAKE_INSTALL_LIBDIR})

install(DIRECTORY Platform tavlocore TavloiOSSDK TavloUIiOSSDK DESTINATION ${headerDir}
    FILES_MATCHING PATTERN *.h REGEX "/(Internal|Qt|Resources)$" EXCLUDE)
install(FILES Platform/Qt/HostWidget.h DESTINATION ${headerDir}/Platform/Qt)
install(FILES ${versionHeader} DESTINATION ${headerDir}/TavloiOSSDK)

# The example's catalogue and its pictures, for a host's first run.
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/tavlo-example.resources/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/Tavlo/SampleCatalogue)

write_basic_package_version_file(TavloConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT Tavlo NAMESPACE Tavlo:: FILE TavloTargets.cmake DESTINATION ${packageDir})
install(FILES CMake/TavloConfig.cmake ${PROJECT_BINARY_DIR}/TavloConfigVersion.cmake DESTINATION ${packageDir})
