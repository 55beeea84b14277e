# SPDX-License-Identifier: MIT
# The demo player: its library over the game control, its tests, and the tool that measures how
# well it plays.
add_library(vardolin_demo STATIC
    src/control/demo_well.cpp
    src/control/placement_choice.cpp
    src/control/glide_planner.cpp
    src/control/demo_player.cpp
    src/control/demo_game.cpp)
target_link_libraries(vardolin_demo PUBLIC vardolin_control)

vardolin_add_tests(vardolin_demo_tests
    SOURCES
        tests/control/demo_player_test.cpp
        tests/control/glide_planner_test.cpp
    LIBRARIES vardolin_demo)

find_package(Threads REQUIRED)
add_executable(vardolin_demo_eval bench/demo_eval.cpp)
target_link_libraries(vardolin_demo_eval PRIVATE vardolin_demo Threads::Threads)
target_compile_definitions(vardolin_demo_eval PRIVATE
    VARDOLIN_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
