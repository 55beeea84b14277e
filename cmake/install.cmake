# SPDX-License-Identifier: MIT
# What an install puts where: the programs, the game's files, the desktop's entry, metadata and
# icons, the manual pages and the documents a package carries.
#
# The programs and the files they read follow cmake/install_layout.cmake; the rest goes where the
# desktop and man look for it under the prefix.

install(TARGETS vardolin vardolin-headless RUNTIME DESTINATION ${VARDOLIN_INSTALL_GAMESDIR})
install(FILES data/Pieces.dat data/pieces.bmp data/GameOver.bmp data/Paused.bmp data/form.bmp
              data/vardolin.png
              data/vardolin-16.png
        DESTINATION ${VARDOLIN_INSTALL_GAMEDATADIR})
# The sounds, and the module that plays them, which the game loads from its own directory.
if(VARDOLIN_SOUND)
    install(TARGETS vardolin-sound LIBRARY DESTINATION ${VARDOLIN_INSTALL_GAMELIBDIR})
    install(DIRECTORY data/sounds DESTINATION ${VARDOLIN_INSTALL_GAMEDATADIR}
            FILES_MATCHING PATTERN "*.wav")
endif()

# The desktop knows the game by its application ID: the menu entry, the metadata and the icons
# all carry it.
set(VARDOLIN_APP_ID io.github.vardolin.Vardolin)
install(FILES data/${VARDOLIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(data/${VARDOLIN_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/share/${VARDOLIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/share/${VARDOLIN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(vardolin_icons 16 data/vardolin-16.png 32 data/vardolin.png)
foreach(size IN ITEMS 48 64 128 256)
    list(APPEND vardolin_icons ${size} data/icons/vardolin-${size}.png)
endforeach()
while(vardolin_icons)
    list(POP_FRONT vardolin_icons size file)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${VARDOLIN_APP_ID}.png)
endwhile()

# Manual pages and changelogs are installed compressed, as Debian's policy asks; gzip -n leaves
# out the name and time, so that the same sources give the same package.
set(vardolin_compressed)
function(vardolin_compress source target)
    add_custom_command(OUTPUT ${target}
        COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${source} ${target}
        DEPENDS ${source}
        VERBATIM)
    set(vardolin_compressed ${vardolin_compressed} ${target} PARENT_SCOPE)
endfunction()

foreach(page vardolin vardolin-headless)
    configure_file(docs/man/${page}.6.in ${PROJECT_BINARY_DIR}/man/${page}.6 @ONLY)
    vardolin_compress(${PROJECT_BINARY_DIR}/man/${page}.6 ${PROJECT_BINARY_DIR}/man/${page}.6.gz)
    install(FILES ${PROJECT_BINARY_DIR}/man/${page}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()

# The copyright file names the licence and the project's own pictures; changelog.gz is
# CHANGELOG.md. The Debian package adds its own history, changelog.Debian.gz, made from the
# release, and its notes to lintian, in a component that a plain install leaves out.
set(vardolin_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/vardolin)
vardolin_compress(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_BINARY_DIR}/doc/changelog.gz)
install(FILES packaging/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${vardolin_docdir})
configure_file(packaging/changelog.Debian.in ${PROJECT_BINARY_DIR}/doc/changelog.Debian @ONLY)
vardolin_compress(${PROJECT_BINARY_DIR}/doc/changelog.Debian
                  ${PROJECT_BINARY_DIR}/doc/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.Debian.gz DESTINATION ${vardolin_docdir}
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        RENAME vardolin COMPONENT debian EXCLUDE_FROM_ALL)

add_custom_target(vardolin-docs ALL DEPENDS ${vardolin_compressed})
