# SPDX-License-Identifier: MIT
# Fuzzing the readers of outside input: libFuzzer targets for the catalogue, script, picture and
# best scores' readers, in a build of their own made with clang:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVARDOLIN_WITH_QT=OFF -DVARDOLIN_FUZZ=ON
# The best scores' reader needs Qt's core, which such a build finds for it alone. The tests replay
# what they found (tests/files/corpus_replay_test.cpp, tests/scores/score_corpus_test.cpp).
option(VARDOLIN_FUZZ
       "Build the libFuzzer targets for the catalogue, script, picture and best scores' readers" OFF)

# What both the fuzzers and the replay ask of the readers.
if(BUILD_TESTING OR VARDOLIN_FUZZ)
    add_library(vardolin_reader_checks STATIC tests/support/reader_checks.cpp)
    target_include_directories(vardolin_reader_checks PUBLIC tests)
    target_link_libraries(vardolin_reader_checks PUBLIC vardolin_files)
endif()
if((BUILD_TESTING AND VARDOLIN_WITH_QT) OR VARDOLIN_FUZZ)
    add_library(vardolin_score_checks STATIC tests/support/score_checks.cpp)
    target_include_directories(vardolin_score_checks PUBLIC tests)
    target_link_libraries(vardolin_score_checks PUBLIC vardolin_scores)
endif()

# The readers are built with the same sanitizers and coverage as the fuzzers, so a fault inside
# them is found where it happens.
if(VARDOLIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VARDOLIN_FUZZ needs clang (CXX=clang++) for libFuzzer")
    endif()
    set(VARDOLIN_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
    foreach(library vardolin_rules vardolin_game vardolin_files vardolin_reader_checks
                    vardolin_scores vardolin_score_checks)
        target_compile_options(${library} PRIVATE ${VARDOLIN_SANITIZERS} -fsanitize=fuzzer-no-link)
        target_link_options(${library} INTERFACE ${VARDOLIN_SANITIZERS})
    endforeach()
    foreach(reader catalogue script picture)
        add_executable(vardolin_${reader}_fuzz fuzz/${reader}_fuzz.cpp)
        target_link_libraries(vardolin_${reader}_fuzz PRIVATE vardolin_reader_checks)
        target_compile_options(vardolin_${reader}_fuzz PRIVATE
            ${VARDOLIN_SANITIZERS} -fsanitize=fuzzer)
        target_link_options(vardolin_${reader}_fuzz PRIVATE -fsanitize=fuzzer)
    endforeach()
    add_executable(vardolin_scores_fuzz fuzz/scores_fuzz.cpp)
    target_link_libraries(vardolin_scores_fuzz PRIVATE vardolin_score_checks)
    target_compile_options(vardolin_scores_fuzz PRIVATE ${VARDOLIN_SANITIZERS} -fsanitize=fuzzer)
    target_link_options(vardolin_scores_fuzz PRIVATE -fsanitize=fuzzer)
endif()
