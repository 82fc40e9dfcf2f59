# The target TavloArtwork makes the resource bundles from our tables and the packages that package.json pins.

find_program(TAVLO_NODE NAMES node nodejs REQUIRED)
find_program(TAVLO_NPM npm REQUIRED)

set(artworkDir "${PROJECT_BINARY_DIR}/Artwork")
set(artworkManifests "${PROJECT_SOURCE_DIR}/package.json" "${PROJECT_SOURCE_DIR}/package-lock.json")
file(MAKE_DIRECTORY "${artworkDir}")
file(GLOB artworkScripts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/Scripts/Artwork/*.mjs")

add_custom_command(
    OUTPUT "${artworkDir}/packages.stamp"
    COMMAND "${CMAKE_COMMAND}" -E copy ${artworkManifests} .
    COMMAND "${TAVLO_NPM}" ci --prefer-offline --ignore-scripts --no-audit --no-fund --loglevel=error
    COMMAND "${CMAKE_COMMAND}" -E touch packages.stamp
    DEPENDS ${artworkManifests}
    WORKING_DIRECTORY "${artworkDir}"
    COMMENT "Installing the artwork packages"
    VERBATIM)

# Runs a script of Scripts/Artwork, which makes the build's folder `destination` from the project's folder `source`.
function(tavlo_add_artwork script source destination)
    string(MAKE_C_IDENTIFIER "${source}" name)
    file(GLOB inputs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${source}/*")
    add_custom_command(
        OUTPUT "${artworkDir}/${name}.stamp"
        COMMAND "${TAVLO_NODE}" "${PROJECT_SOURCE_DIR}/Scripts/Artwork/${script}"
                "${PROJECT_SOURCE_DIR}/${source}" "${PROJECT_BINARY_DIR}/${destination}"
        COMMAND "${CMAKE_COMMAND}" -E touch "${name}.stamp"
        DEPENDS "${artworkDir}/packages.stamp" ${artworkScripts} ${inputs}
        WORKING_DIRECTORY "${artworkDir}"
        COMMENT "Drawing the artwork of ${source}"
        VERBATIM)
    target_sources(TavloArtwork PRIVATE "${artworkDir}/${name}.stamp")
endfunction()

add_custom_target(TavloArtwork ALL)
tavlo_add_artwork(make-bundle.mjs tavlocore/Resources "lib/tavlocore.framework/TavloCore:tavlocore.bundle")
tavlo_add_artwork(make-bundle.mjs Resources "lib/TavloIOSFramework.framework/TavloIOSFramework_TavloIOSFramework.bundle")
tavlo_add_artwork(make-catalogue.mjs Example/Catalogue "bin/tavlo-example.resources")
