# SPDX-License-Identifier: MIT
# The drawing layer: surfaces, block transfers and playfield drawing (Qt Gui only).
add_library(vardolin_drawing STATIC
    src/ui/surface.cpp
    src/ui/bitblt.cpp
    src/ui/playfield_drawing.cpp)
target_include_directories(vardolin_drawing PUBLIC ${VARDOLIN_ui_ROOT})
target_link_libraries(vardolin_drawing PUBLIC vardolin_model Qt6::Gui)
# The block transfer's row loops run four times per game pass; GCC vectorizes them at -O2 only
# with a cost model that allows a run-time overlap check and a remainder loop.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(src/ui/bitblt.cpp PROPERTIES
        COMPILE_OPTIONS "-ftree-vectorize;-fvect-cost-model=dynamic")
endif()

vardolin_add_tests(vardolin_drawing_tests
    SOURCES
        tests/ui/surface_test.cpp
        tests/ui/bitblt_test.cpp
        tests/ui/playfield_drawing_test.cpp
    LIBRARIES vardolin_drawing
    OFFSCREEN)

vardolin_add_benchmark(vardolin_draw_bench bench/draw_bench.cpp vardolin_drawing)
