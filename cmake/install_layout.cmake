# SPDX-License-Identifier: MIT
# Where an install puts the programs and the game's files, and how the programs find those files.
#
# Debian's policy for games puts the programs in /usr/games and their data in /usr/share/games;
# a packager may move either, to a path relative to the prefix or to an absolute one. The program
# finds its data from its own directory, through a relative path written into
# "vardolin/install_paths.h", so an installed tree works wherever it is unpacked or DESTDIR puts it.
include(GNUInstallDirs)
# What a plain install puts down is the "game" component; the Debian package adds its own files.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)
set(VARDOLIN_INSTALL_GAMESDIR games CACHE STRING
    "Where the programs are installed (relative to the prefix, or absolute)")
set(VARDOLIN_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/vardolin CACHE STRING
    "Where the catalogue and the pictures are installed (relative to the prefix, or absolute)")

# Both directories in full for this prefix, tidied so that "a/../b" or a trailing slash does not
# end up in the path the program follows.
foreach(dir GAMESDIR GAMEDATADIR)
    set(full "${VARDOLIN_INSTALL_${dir}}")
    if(NOT IS_ABSOLUTE "${full}")
        set(full "${CMAKE_INSTALL_PREFIX}/${full}")
    endif()
    cmake_path(NORMAL_PATH full)
    string(REGEX REPLACE "(.)/$" "\\1" full "${full}")
    set(VARDOLIN_FULL_${dir} "${full}")
endforeach()
file(RELATIVE_PATH VARDOLIN_DATA_FROM_PROGRAM ${VARDOLIN_FULL_GAMESDIR} ${VARDOLIN_FULL_GAMEDATADIR})
if(VARDOLIN_DATA_FROM_PROGRAM STREQUAL "")
    set(VARDOLIN_DATA_FROM_PROGRAM .)
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_paths.h.in
               ${VARDOLIN_GENERATED_ROOT}/vardolin/install_paths.h @ONLY)

# With both directories relative, or both absolute, the path between them does not depend on the
# prefix. With one of each it does, so an install under another prefix than the configured one
# (cmake --install --prefix, or cpack) would leave the programs unable to find their data.
if(IS_ABSOLUTE "${VARDOLIN_INSTALL_GAMESDIR}" AND NOT IS_ABSOLUTE "${VARDOLIN_INSTALL_GAMEDATADIR}"
   OR NOT IS_ABSOLUTE "${VARDOLIN_INSTALL_GAMESDIR}" AND IS_ABSOLUTE
                                                      "${VARDOLIN_INSTALL_GAMEDATADIR}")
    install(CODE "
        if(NOT CMAKE_INSTALL_PREFIX STREQUAL \"${CMAKE_INSTALL_PREFIX}\")
            message(FATAL_ERROR \"Vardolin was configured for the prefix ${CMAKE_INSTALL_PREFIX} \"
                \"with one of its install directories absolute and the other relative; installed \"
                \"under \${CMAKE_INSTALL_PREFIX} its programs would not find their data. \"
                \"Configure with this prefix, or make both directories relative or both absolute.\")
        endif()")
endif()
