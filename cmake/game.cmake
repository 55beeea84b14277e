# The game itself: the window on Qt Widgets, and what it shares with the runs without a screen.
set(CMAKE_AUTOMOC OFF)

# Loading the game's files and drawing onto the four surfaces, for every kind of game window.
add_library(vardolin_game STATIC
    src/ui/game_files.cpp
    src/ui/surface_window.cpp)
target_link_libraries(vardolin_game PUBLIC vardolin_drawing vardolin_control Qt6::Gui)

add_library(vardolin_window STATIC
    src/ui/main_window.cpp
    src/ui/picture_box.cpp
    src/ui/key_codes.cpp
    src/ui/command_line.cpp)
target_link_libraries(vardolin_window PUBLIC vardolin_game Qt6::Widgets)

add_executable(vardolin src/ui/main.cpp)
target_link_libraries(vardolin PRIVATE vardolin_window)

add_executable(vardolin_window_tests
    tests/window/window_test_main.cpp
    tests/window/main_window_test.cpp)
target_link_libraries(vardolin_window_tests PRIVATE vardolin_window Qt6::Test GTest::gtest)
target_compile_definitions(vardolin_window_tests PRIVATE
    VARDOLIN_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
    VARDOLIN_EXE="$<TARGET_FILE:vardolin>")
add_dependencies(vardolin_window_tests vardolin)
gtest_discover_tests(vardolin_window_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
