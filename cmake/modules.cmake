# A module is one folder under src/ and one library, named after the folder: engine/base is engine_base.

#   cordon_module(<folder> [USES <modules>...] [LIBRARIES <outside libraries that stay inside the module>...])
#
# A module may include its own headers and those of the modules it USES, directly or through them.
function(cordon_module folder)
    cmake_parse_arguments(arg "" "" "USES;LIBRARIES" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(scope INTERFACE)
    if(sources)
        set(scope PUBLIC)
        add_library(${target} STATIC ${sources})
        target_link_libraries(${target} PRIVATE ${arg_LIBRARIES})
    else()
        add_library(${target} INTERFACE)
    endif()
    target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/src)

    set(visible ${folder})
    foreach(used ${arg_USES})
        # A module can only use those declared before it, which rules out cycles.
        get_property(visible_through GLOBAL PROPERTY CORDON_VISIBLE_${used})
        if(NOT visible_through)
            message(FATAL_ERROR "${folder} uses ${used}, which is not declared above it")
        endif()
        list(APPEND visible ${visible_through})
        string(REPLACE "/" "_" used_target ${used})
        target_link_libraries(${target} ${scope} ${used_target})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_property(GLOBAL PROPERTY CORDON_VISIBLE_${folder} ${visible})
    set_property(GLOBAL APPEND PROPERTY CORDON_MODULES ${folder})
endfunction()

# Makes the build fail when a module includes one that it does not use.
function(cordon_enforce_layers)
    get_property(modules GLOBAL PROPERTY CORDON_MODULES)
    set(table "set(modules ${modules})\n")
    foreach(module ${modules})
        get_property(visible GLOBAL PROPERTY CORDON_VISIBLE_${module})
        string(APPEND table "set(visible_${module} ${visible})\n")
    endforeach()
    file(CONFIGURE OUTPUT layers.cmake CONTENT "${table}")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake)
    add_custom_command(
        OUTPUT layers.checked
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/src -DTABLE=${PROJECT_BINARY_DIR}/layers.cmake -P ${script}
        COMMAND ${CMAKE_COMMAND} -E touch layers.checked
        DEPENDS ${sources} ${script} ${PROJECT_BINARY_DIR}/layers.cmake
        COMMENT "Checking the layers")
    add_custom_target(layers ALL DEPENDS layers.checked)
endfunction()
