# Tavlo::Kit is the kit, with the core and the platform. Tavlo::Widget adds the widget that shows it in a Qt program.
# Tavlo::Core and Tavlo::Platform name the two below the kit. These four are the components.

set(_tavloComponents Kit Widget Core Platform)
foreach(_tavloComponent IN LISTS Tavlo_FIND_COMPONENTS)
    if(_tavloComponent IN_LIST _tavloComponents)
        set(Tavlo_${_tavloComponent}_FOUND TRUE)
    else()
        set(Tavlo_${_tavloComponent}_FOUND FALSE)
        list(APPEND _tavloUnknown ${_tavloComponent})
    endif()
endforeach()
if(_tavloUnknown)
    list(JOIN _tavloComponents ", " _tavloKnown)
    set(Tavlo_FOUND FALSE)
    set(Tavlo_NOT_FOUND_MESSAGE "Tavlo has no component ${_tavloUnknown}; it has ${_tavloKnown}")
    unset(_tavloUnknown)
    return()
endif()

include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets)
include("${CMAKE_CURRENT_LIST_DIR}/TavloTargets.cmake")
