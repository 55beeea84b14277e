# SPDX-License-Identifier: MIT
# The release this build makes: its version comes from project(), its date from CHANGELOG.md.
#
# The newest heading of CHANGELOG.md ("## VERSION - YYYY-MM-DD") must name the project's version,
# so that a new version cannot be built without saying what it brings. Its date is what the
# desktop metadata, the manual pages and the Debian changelog give as the release date.

# The date as a mail header writes it, with its day of the week (Sakamoto's rule, 0 for Sunday),
# which is how the Debian changelog wants it.
function(vardolin_mail_date out year month day)
    math(EXPR m "${month}")  # drops a leading zero
    math(EXPR d "${day}")
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${m} - 1")
    list(GET offsets ${index} offset)
    set(y ${year})
    if(m LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
    set(day_names Sun Mon Tue Wed Thu Fri Sat)
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET day_names ${weekday} day_name)
    list(GET month_names ${index} month_name)
    set(${out} "${day_name}, ${day} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

function(vardolin_read_release)
    file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md headings REGEX "^## ")
    list(GET headings 0 newest)
    set(pattern "^## ([0-9.]+) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    if(NOT newest MATCHES "${pattern}")
        message(FATAL_ERROR "CHANGELOG.md: the newest heading should read "
                            "\"## VERSION - YYYY-MM-DD\", not \"${newest}\"")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "CHANGELOG.md describes ${CMAKE_MATCH_1} last, but the project's "
                            "version is ${PROJECT_VERSION}: add a section for it")
    endif()
    set(VARDOLIN_RELEASE_DATE "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}" PARENT_SCOPE)
    vardolin_mail_date(mail ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
    set(VARDOLIN_RELEASE_DATE_MAIL "${mail}" PARENT_SCOPE)
endfunction()

vardolin_read_release()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)

# The Debian package's own revision of this release. The package is the project's own, not one
# of Debian's archive, so its revision starts with 0 and names the project ("0vardolin1"): it
# sorts before any revision the archive could give the same version and never clashes with one.
# The last number is raised when only the packaging changes.
set(VARDOLIN_DEBIAN_REVISION 0vardolin1)
