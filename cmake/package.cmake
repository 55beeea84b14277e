# SPDX-License-Identifier: MIT
# The Debian package, made by CPack from the install: `cpack -G DEB` in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr (tools/check-package builds it and checks it with lintian).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vardolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Vardolin developers")
set(CPACK_PACKAGE_CONTACT "the Vardolin developers <maintainers@vardolin.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-block puzzle game where the pieces glide")
# CPack keeps these lines as they are (Debian wants them under 80 characters) and marks the
# empty one as a paragraph break.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Pieces of four cells fall into a walled well: steer them, turn them, and fill"
    "whole rows to clear them. In Vardolin a piece glides in single pixels: the"
    "arrow keys add to its speed, the speed dies away when they are let go, and"
    "only a piece that has come to rest settles into a cell of the well. The game"
    "keeps the same pace on every machine, and its computer player can play on its"
    "own."
    ""
    "The package also holds vardolin-headless, which plays the same game without a"
    "screen, from a script or by the computer player, and can record, trace and"
    "check every pass.")
# The package installs where the build was configured to install, so that the paths written
# into the manual pages are the ones the package uses; cmake/package_checks.cmake refuses a
# Debian package for any prefix but /usr.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_strip.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VARDOLIN_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VARDOLIN_HOME_PAGE})
# dpkg-shlibdeps finds the libraries the programs link and the package versions they need; CPack
# adds what is named here to what it finds. The window asks for fonts that fontconfig maps to
# Liberation Sans and Liberation Mono, and its labels are measured in them: with another font
# "Level" is clipped.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The package's own files (its changelog and lintian's notes) are a component that a plain
# install leaves out; the package holds every component in one.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL game debian)

include(CPack)
