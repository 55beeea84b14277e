# SPDX-License-Identifier: MIT
# Benchmarks of whole game passes with the shipped files, the last piece of the measurements that
# bench/measure gathers.
if(VARDOLIN_BENCHMARKS)
    add_executable(vardolin_pass_bench bench/pass_bench.cpp)
    target_link_libraries(vardolin_pass_bench PRIVATE vardolin_game benchmark::benchmark)
    target_compile_definitions(vardolin_pass_bench PRIVATE
        VARDOLIN_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endif()
