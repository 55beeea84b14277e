# SPDX-License-Identifier: MIT
# The game itself: the window on Qt Widgets, and what it shares with the runs without a screen.
set(CMAKE_AUTOMOC OFF)

# Loading the game's files and drawing onto the four surfaces, for every kind of game window.
add_library(vardolin_game STATIC
    src/ui/game_files.cpp
    src/ui/bmp_check.cpp
    src/ui/option_reader.cpp
    src/ui/surface_view.cpp)
target_link_libraries(vardolin_game PUBLIC vardolin_drawing vardolin_control Qt6::Gui)

add_library(vardolin_window STATIC
    src/ui/main_window.cpp
    src/ui/window_look.cpp
    src/ui/window_best_scores.cpp
    src/ui/score_file.cpp
    src/ui/score_dialogs.cpp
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

# Adds one game to a best-scores file, so that tests can end two games at the same moment.
if(BUILD_TESTING)
    add_executable(score_adder tests/window/score_adder.cpp)
    target_link_libraries(score_adder PRIVATE vardolin_window)
endif()

vardolin_add_tests(vardolin_window_tests
    SOURCES
        tests/window/window_test_main.cpp
        tests/window/main_window_test.cpp
        tests/window/score_file_test.cpp
        tests/window/start_up_test.cpp
        tests/window/frame_schedule_test.cpp
    LIBRARIES vardolin_window Qt6::Test
    DEFINITIONS VARDOLIN_EXE="$<TARGET_FILE:vardolin>"
                VARDOLIN_SCORE_ADDER="$<TARGET_FILE:score_adder>"
    DEPENDS vardolin score_adder
    OWN_MAIN OFFSCREEN)

# The picture boxes' borders, drawn on screens scaled by a half and a whole step.
if(BUILD_TESTING)
    foreach(scale 1.5 2)
        add_test(NAME PictureBorder.CrispAtScale${scale}
            COMMAND vardolin_window_tests --gtest_filter=PictureBorder.*)
        set_tests_properties(PictureBorder.CrispAtScale${scale} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}")
    endforeach()
    # A message box sizes itself to the screen; on a desktop-sized one it would outgrow the
    # window, which the default offscreen screen of 800 px hides.
    add_test(NAME Window.TheAboutBoxStaysInsideTheWindowOnAWideScreen
        COMMAND vardolin_window_tests --gtest_filter=Window.TheAboutBoxStaysInsideTheWindow)
    set_tests_properties(Window.TheAboutBoxStaysInsideTheWindowOnAWideScreen PROPERTIES
        ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/window/wide_screen.json")
endif()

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
