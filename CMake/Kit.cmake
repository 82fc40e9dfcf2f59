# The base module and the UI module, in one shared library. The tests link the objects, to reach internal types.

add_library(TavloKitObjects OBJECT)
tavlo_sources(TavloKitObjects TavloiOSSDK TavloUIiOSSDK)
target_link_libraries(TavloKitObjects PUBLIC tavlocore)

add_library(TavloIOSFramework SHARED $<TARGET_OBJECTS:TavloKitObjects>)
target_link_libraries(TavloIOSFramework PUBLIC tavlocore)
set_target_properties(TavloIOSFramework PROPERTIES EXPORT_NAME Kit)
add_library(Tavlo::Kit ALIAS TavloIOSFramework)
