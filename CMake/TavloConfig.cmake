# Tavlo::Kit is the kit, with the core and the platform. Tavlo::Widget adds the widget that shows it in a Qt program.

include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Widgets)
include("${CMAKE_CURRENT_LIST_DIR}/TavloTargets.cmake")
