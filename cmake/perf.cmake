# SPDX-License-Identifier: MIT
# Benchmarks of whole game passes with the shipped files, the last piece of the measurements that
# bench/measure gathers.
vardolin_add_benchmark(vardolin_pass_bench bench/pass_bench.cpp vardolin_game)
