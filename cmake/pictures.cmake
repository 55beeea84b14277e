# SPDX-License-Identifier: MIT
# The game's pictures, made by a generator from the catalogue.
#
# The pictures are drawn by code and committed in data/; the build copies them beside the game.
# After changing the drawing code or the catalogue, `cmake --build <dir> --target refresh-pictures`
# draws them anew into data/, and the tests fail until that has been done.

add_library(vardolin_pictures STATIC
    tools/pictures/pixel_drawing.cpp
    tools/pictures/pixel_font.cpp
    tools/pictures/sprite_sheet.cpp
    tools/pictures/game_over_banner.cpp
    tools/pictures/window_background.cpp
    tools/pictures/window_icon.cpp
    tools/pictures/picture_files.cpp)
# The pictures are drawn where the window puts its controls, and read its box helper.
target_include_directories(vardolin_pictures PUBLIC tools ${VARDOLIN_ui_ROOT})
target_link_libraries(vardolin_pictures PUBLIC vardolin_model Qt6::Gui)

add_executable(vardolin-make-pictures tools/make_pictures.cpp)
target_link_libraries(vardolin-make-pictures PRIVATE vardolin_pictures)

add_custom_target(refresh-pictures
    COMMAND vardolin-make-pictures ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/data
    COMMENT "Drawing the game's pictures into data/")

foreach(file IN ITEMS pieces.bmp GameOver.bmp form.bmp vardolin.png vardolin-16.png)
    configure_file(data/${file} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file} COPYONLY)
endforeach()

vardolin_add_tests(vardolin_pictures_tests
    SOURCES
        tests/pictures/picture_files_test.cpp
        tests/pictures/sprite_sheet_test.cpp
        tests/pictures/window_pictures_test.cpp
    LIBRARIES vardolin_pictures
    DEFINITIONS VARDOLIN_MAKE_PICTURES="$<TARGET_FILE:vardolin-make-pictures>"
    DEPENDS vardolin-make-pictures
    OFFSCREEN)
