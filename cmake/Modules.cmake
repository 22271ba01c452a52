# A layer is one static library made of every .cpp below its folder. Components and types register
# themselves from static initialisers, so programs link each layer whole.
function(pp_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
endfunction()

# Links layers into a program so that self-registering objects are kept.
function(pp_link_whole target)
    foreach(lib ${ARGN})
        target_link_libraries(${target} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>)
    endforeach()
endfunction()

# A layer that stands on others links them whole too, so that every program sees one kind of link item.
function(pp_layer_uses name)
    foreach(lib ${ARGN})
        target_link_libraries(${name} PUBLIC $<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>)
    endforeach()
endfunction()
