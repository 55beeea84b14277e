# SPDX-License-Identifier: MIT
# The game itself: the window on Qt Widgets, and what it shares with the runs without a screen.
set(CMAKE_AUTOMOC OFF)

# Loading the game's files and drawing onto the four surfaces, for every kind of game window.
add_library(vardolin_game STATIC
    src/ui/game_files.cpp
    src/ui/surface_view.cpp)
target_link_libraries(vardolin_game PUBLIC vardolin_drawing vardolin_control Qt6::Gui)

add_library(vardolin_window STATIC
    src/ui/main_window.cpp
    src/ui/picture_box.cpp
    src/ui/frame_schedule.cpp
    src/ui/frame_log.cpp
    src/ui/key_codes.cpp
    src/ui/key_repeat.cpp
    src/ui/command_line.cpp
    src/ui/first_frame.cpp)
target_link_libraries(vardolin_window PUBLIC vardolin_game vardolin_demo Qt6::Widgets)

add_executable(vardolin src/ui/main.cpp)
target_link_libraries(vardolin PRIVATE vardolin_window)

# The same game without a screen: scripted or played by the demo, traced and checked.
add_library(vardolin_headless STATIC src/ui/headless_run.cpp)
target_link_libraries(vardolin_headless PUBLIC vardolin_game vardolin_demo)
add_executable(vardolin-headless src/ui/headless_main.cpp)
target_link_libraries(vardolin-headless PRIVATE vardolin_headless)

vardolin_add_tests(vardolin_window_tests
    SOURCES
        tests/window/window_test_main.cpp
        tests/window/main_window_test.cpp
        tests/window/frame_schedule_test.cpp
    LIBRARIES vardolin_window Qt6::Test
    DEFINITIONS VARDOLIN_EXE="$<TARGET_FILE:vardolin>"
    DEPENDS vardolin
    OWN_MAIN OFFSCREEN)

# Installing: the game reads its files from its own directory, so the program and its data live
# together in lib/vardolin, with a link on the path, a menu entry and the icon.
include(GNUInstallDirs)
set(VARDOLIN_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/vardolin)
install(TARGETS vardolin RUNTIME DESTINATION ${VARDOLIN_INSTALL_DIR})
install(FILES data/Pieces.dat data/pieces.bmp data/GameOver.bmp data/form.bmp data/vardolin.png
              data/vardolin-16.png
        DESTINATION ${VARDOLIN_INSTALL_DIR})
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${VARDOLIN_INSTALL_DIR}/vardolin
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vardolin\" SYMBOLIC)")
install(FILES data/vardolin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/vardolin.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES data/vardolin-16.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/16x16/apps
        RENAME vardolin.png)

vardolin_add_tests(vardolin_headless_tests
    SOURCES tests/headless/headless_test.cpp
    LIBRARIES Qt6::Core
    DEFINITIONS VARDOLIN_HEADLESS="$<TARGET_FILE:vardolin-headless>"
    DEPENDS vardolin-headless)

# Eight fixed runs must play exactly as they did when they were recorded.
if(BUILD_TESTING)
    add_test(NAME FixedRuns.PlayAsRecorded
        COMMAND sh ${CMAKE_SOURCE_DIR}/tests/headless/fixed_runs.sh
                $<TARGET_FILE:vardolin-headless>)
endif()

# The reference program that whole-program figures are measured against.
add_executable(vardolin-reference bench/reference_window.cpp src/ui/first_frame.cpp)
target_include_directories(vardolin-reference PRIVATE ${VARDOLIN_ui_ROOT} ${VARDOLIN_model_ROOT})
target_link_libraries(vardolin-reference PRIVATE Qt6::Widgets)
