# SPDX-License-Identifier: MIT
# Hardening against bad input: fuzzers for the two readers of outside text, a replay of what they
# found, and the game program run on broken files.

# libFuzzer targets, in a build of their own made with clang:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVARDOLIN_WITH_QT=OFF -DVARDOLIN_FUZZ=ON
option(VARDOLIN_FUZZ "Build the libFuzzer targets for the catalogue and script readers" OFF)

# What both the fuzzers and the replay ask of the readers.
if(BUILD_TESTING OR VARDOLIN_FUZZ)
    # The picture check is plain C++ of the window's side; the replay builds it here on its own.
    add_library(vardolin_reader_checks STATIC tests/hardening/reader_checks.cpp
                                              src/ui/bmp_check.cpp)
    target_include_directories(vardolin_reader_checks PUBLIC tests ${VARDOLIN_ui_ROOT})
    target_link_libraries(vardolin_reader_checks PUBLIC vardolin_control)
endif()

vardolin_add_tests(vardolin_hardening_tests
    SOURCES tests/hardening/corpus_replay_test.cpp
    LIBRARIES vardolin_reader_checks
    DEFINITIONS VARDOLIN_CORPUS_DIR="${CMAKE_SOURCE_DIR}/tests/fuzz_corpus")

# The real program on missing, cut-off, foreign and broken files, each in a directory of its own.
if(TARGET vardolin)
    vardolin_add_tests(vardolin_bad_input_tests
        SOURCES tests/hardening/bad_inputs_test.cpp
        LIBRARIES Qt6::Gui
        DEFINITIONS VARDOLIN_EXE="$<TARGET_FILE:vardolin>"
        DEPENDS vardolin
        OWN_MAIN OFFSCREEN)
endif()

# The readers are built with the same sanitizers and coverage as the fuzzers, so a fault inside
# them is found where it happens.
if(VARDOLIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VARDOLIN_FUZZ needs clang (CXX=clang++) for libFuzzer")
    endif()
    set(VARDOLIN_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
    foreach(library vardolin_model vardolin_control vardolin_reader_checks)
        target_compile_options(${library} PRIVATE ${VARDOLIN_SANITIZERS} -fsanitize=fuzzer-no-link)
        target_link_options(${library} INTERFACE ${VARDOLIN_SANITIZERS})
    endforeach()
    foreach(reader catalogue script)
        add_executable(vardolin_${reader}_fuzz fuzz/${reader}_fuzz.cpp)
        target_link_libraries(vardolin_${reader}_fuzz PRIVATE vardolin_reader_checks)
        target_compile_options(vardolin_${reader}_fuzz PRIVATE
            ${VARDOLIN_SANITIZERS} -fsanitize=fuzzer)
        target_link_options(vardolin_${reader}_fuzz PRIVATE -fsanitize=fuzzer)
    endforeach()
    # The picture check is plain C++ of the window's side, built here on its own.
    add_executable(vardolin_picture_fuzz fuzz/picture_fuzz.cpp src/ui/bmp_check.cpp)
    target_include_directories(vardolin_picture_fuzz PRIVATE ${VARDOLIN_ui_ROOT})
    target_compile_options(vardolin_picture_fuzz PRIVATE ${VARDOLIN_SANITIZERS} -fsanitize=fuzzer)
    target_link_options(vardolin_picture_fuzz PRIVATE ${VARDOLIN_SANITIZERS} -fsanitize=fuzzer)
endif()
