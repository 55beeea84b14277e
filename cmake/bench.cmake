# SPDX-License-Identifier: MIT
# Benchmarks of the model, the drawing and whole passes; run them from a Release or
# RelWithDebInfo build.
if(VARDOLIN_BENCHMARKS)
    add_executable(vardolin_model_bench bench/model_bench.cpp)
    target_link_libraries(vardolin_model_bench PRIVATE vardolin_model benchmark::benchmark)
    target_compile_definitions(vardolin_model_bench PRIVATE
        VARDOLIN_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endif()
