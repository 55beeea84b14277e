# SPDX-License-Identifier: MIT
# Read by cpack before it packs: a Debian package belongs under /usr, and one configured for
# another prefix would carry manual pages that name the wrong data directory.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "The Debian package needs a build configured with "
                        "-DCMAKE_INSTALL_PREFIX=/usr, not ${CPACK_PACKAGING_INSTALL_PREFIX}")
endif()
