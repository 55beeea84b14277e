# SPDX-License-Identifier: MIT
# How every test program is made: GoogleTest, the data directory, and ctest finding its cases.

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()

# vardolin_add_tests(NAME SOURCES ... LIBRARIES ... [DEFINITIONS ...] [DEPENDS ...]
#                    [ENVIRONMENT VAR=VALUE ...] [OFFSCREEN] [OWN_MAIN])
# OFFSCREEN runs the cases on Qt's offscreen platform, so they need no screen; OWN_MAIN is for a
# program whose main() sets up Qt before the cases run; ENVIRONMENT is set for every case. Does
# nothing when testing is off.
function(vardolin_add_tests name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "OFFSCREEN;OWN_MAIN" ""
                          "SOURCES;LIBRARIES;DEFINITIONS;DEPENDS;ENVIRONMENT")
    add_executable(${name} ${arg_SOURCES})
    # Shared fixtures are named from the tests' root: "support/model_fixtures.h".
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(arg_OWN_MAIN)
        target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest)
    else()
        target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
    endif()
    target_compile_definitions(${name} PRIVATE
        VARDOLIN_DATA_DIR="${PROJECT_SOURCE_DIR}/data" ${arg_DEFINITIONS})
    if(arg_DEPENDS)
        add_dependencies(${name} ${arg_DEPENDS})
    endif()
    if(arg_OFFSCREEN)
        list(PREPEND arg_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
    if(arg_ENVIRONMENT)
        gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    else()
        gtest_discover_tests(${name})
    endif()
endfunction()

# A benchmark program of one source over one library, reading the shipped files from data/; built
# only with VARDOLIN_BENCHMARKS.
function(vardolin_add_benchmark name source library)
    if(NOT VARDOLIN_BENCHMARKS)
        return()
    endif()
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${library} benchmark::benchmark)
    target_compile_definitions(${name} PRIVATE VARDOLIN_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endfunction()
