# SPDX-License-Identifier: MIT
# Benchmarks of the model, the drawing and whole passes; run them from a Release or
# RelWithDebInfo build.
vardolin_add_benchmark(vardolin_model_bench bench/model_bench.cpp vardolin_model)
