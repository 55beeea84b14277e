# SPDX-License-Identifier: MIT
# One library per folder of src/, each with an include root of its own, so that a file can only
# name headers of its own folder and of the folders its library links: a folder never reaches up.

# The version comes only from project(); every folder reads it, and the home page the package and
# the About box give, from "vardolin/version.h".
set(VARDOLIN_HOME_PAGE https://vardolin.github.io/)
set(VARDOLIN_GENERATED_ROOT ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${VARDOLIN_GENERATED_ROOT}/vardolin/version.h
               @ONLY)
add_library(vardolin_version INTERFACE)
target_include_directories(vardolin_version INTERFACE ${VARDOLIN_GENERATED_ROOT})

# vardolin_folder(FOLDER SOURCES ... [LINKS ...])
# Makes the library vardolin_FOLDER of src/FOLDER. Its include root holds a single link named
# after the folder, so includes read "rules/motion.h" and a root hands out nothing but its folder.
# Every file of the folder is checked before the library builds: an include that climbs out by a
# relative path ("../window/main_window.h") or names an absolute one stops the build, since the
# compiler would find it beside the file, past the include roots.
function(vardolin_folder folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    set(root ${PROJECT_BINARY_DIR}/roots/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    list(TRANSFORM arg_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/src/${folder}/)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h
                                      ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    set(target vardolin_${folder})
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    vardolin_check_includes(${target} ${files})
endfunction()

# Adds to TARGET a step that refuses, before it compiles, any of FILES that includes a header by
# a relative path out of its folder or by an absolute path.
function(vardolin_check_includes target)
    set(stamp ${PROJECT_BINARY_DIR}/include_checks/${target}.checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DFILES=${ARGN}" -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${stamp})
endfunction()
