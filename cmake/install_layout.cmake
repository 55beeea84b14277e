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
set(VARDOLIN_INSTALL_GAMELIBDIR lib/games/vardolin CACHE STRING
    "Where the game's sound module is installed (relative to the prefix, or absolute)")

# The directories in full for this prefix, tidied so that "a/../b" or a trailing slash does not
# end up in the path the program follows.
foreach(dir GAMESDIR GAMEDATADIR GAMELIBDIR)
    set(full "${VARDOLIN_INSTALL_${dir}}")
    if(NOT IS_ABSOLUTE "${full}")
        set(full "${CMAKE_INSTALL_PREFIX}/${full}")
    endif()
    cmake_path(NORMAL_PATH full)
    string(REGEX REPLACE "(.)/$" "\\1" full "${full}")
    set(VARDOLIN_FULL_${dir} "${full}")
endforeach()
file(RELATIVE_PATH VARDOLIN_DATA_FROM_PROGRAM ${VARDOLIN_FULL_GAMESDIR} ${VARDOLIN_FULL_GAMEDATADIR})
file(RELATIVE_PATH VARDOLIN_LIB_FROM_PROGRAM ${VARDOLIN_FULL_GAMESDIR} ${VARDOLIN_FULL_GAMELIBDIR})
foreach(path DATA_FROM_PROGRAM LIB_FROM_PROGRAM)
    if(VARDOLIN_${path} STREQUAL "")
        set(VARDOLIN_${path} .)
    endif()
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_paths.h.in
               ${VARDOLIN_GENERATED_ROOT}/vardolin/install_paths.h @ONLY)

# With every directory relative, or every one absolute, the paths between them do not depend on
# the prefix. With some of each they do, so an install under another prefix than the configured
# one (cmake --install --prefix, or cpack) would leave the programs unable to find their files.
set(vardolin_absolute_dirs 0)
foreach(dir GAMESDIR GAMEDATADIR GAMELIBDIR)
    if(IS_ABSOLUTE "${VARDOLIN_INSTALL_${dir}}")
        math(EXPR vardolin_absolute_dirs "${vardolin_absolute_dirs} + 1")
    endif()
endforeach()
if(vardolin_absolute_dirs GREATER 0 AND vardolin_absolute_dirs LESS 3)
    install(CODE "
        if(NOT CMAKE_INSTALL_PREFIX STREQUAL \"${CMAKE_INSTALL_PREFIX}\")
            message(FATAL_ERROR \"Vardolin was configured for the prefix ${CMAKE_INSTALL_PREFIX} \"
                \"with some of its install directories absolute and others relative; installed \"
                \"under \${CMAKE_INSTALL_PREFIX} its programs would not find their data. \"
                \"Configure with this prefix, or make them all relative or all absolute.\")
        endif()")
endif()
